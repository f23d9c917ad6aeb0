#include "dbupdate/AtualizadorBanco.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>

using teste::BancoTeste;

namespace {

// Writes the description next to the build's other outputs, for a look or a diff by hand.
QString gravaDescricao(const QString &nome, const QStringList &linhas)
{
    const QString caminho = QStringLiteral(CORVANE_ESQUEMA_SAIDA "/") + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(teste::textoDescricao(linhas).toUtf8()) < 0)
        return QStringLiteral("(não gravada: %1)").arg(caminho);
    return QDir::toNativeSeparators(caminho);
}

// The description of a database built new by every step.
const QStringList &descricaoBancoNovo()
{
    static const QStringList d = [] {
        BancoTeste banco;
        auto cx = banco.conectar();
        return teste::descricaoEsquema(*cx);
    }();
    return d;
}

TEST(EsquemaGolden, BancoNovoIgualAoArquivoDoRepositorio)
{
    const QStringList atual = descricaoBancoNovo();
    const QString arquivo = QStringLiteral(CORVANE_ESQUEMA_GOLDEN);
    if (qEnvironmentVariable("CORVANE_ATUALIZA_ESQUEMA") == QLatin1String("1")) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
        ASSERT_GE(f.write(teste::textoDescricao(atual).toUtf8()), 0);
        std::cout << "Descrição do esquema regravada em " << arquivo.toStdString() << '\n';
        return;
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly))
        << arquivo.toStdString() << " não existe; crie-o com CORVANE_ATUALIZA_ESQUEMA=1";
    const QStringList esperado = teste::linhasDescricao(QString::fromUtf8(f.readAll()));
    if (esperado != atual)
        FAIL() << "O esquema de um banco novo difere do descrito em " << arquivo.toStdString() << ":\n"
               << teste::diferencaDescricoes(esperado, atual).toStdString()
               << "\n\nDescrição atual gravada em "
               << gravaDescricao(QStringLiteral("esquema.atual.txt"), atual).toStdString()
               << ".\nSe a mudança é a desejada, aceite-a com\n"
                  "  CORVANE_ATUALIZA_ESQUEMA=1 ctest -R EsquemaGolden   (na pasta da compilação)\n"
                  "e inclua o arquivo no mesmo commit que os passos.";
}

// --- The description itself: what must show in it, and what must not ---------------------------

struct CasoMudanca
{
    const char *descricao;
    const char *ddl;    // applied to a copy of a new database
    bool aparece;       // whether the description must change
    const char *trecho; // a text of the changed lines (when it must change)
};

void PrintTo(const CasoMudanca &c, std::ostream *os)
{
    *os << c.descricao;
}

class DescricaoEsquemaMudanca : public ::testing::TestWithParam<CasoMudanca>
{
};

TEST_P(DescricaoEsquemaMudanca, MostraOQueMudaNoEsquemaESoIsso)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    const QStringList antes = teste::descricaoEsquema(*cx);
    for (const QString &sql : QString::fromUtf8(GetParam().ddl).split(QStringLiteral(";;")))
        cx->executarDireto(sql);
    const QStringList depois = teste::descricaoEsquema(*cx);
    if (!GetParam().aparece) {
        EXPECT_EQ(depois, antes) << teste::diferencaDescricoes(antes, depois).toStdString();
        return;
    }
    const QString diferenca = teste::diferencaDescricoes(antes, depois);
    ASSERT_FALSE(diferenca.isEmpty());
    EXPECT_TRUE(diferenca.contains(QString::fromUtf8(GetParam().trecho))) << diferenca.toStdString();
    // No name Firebird made up reaches the description.
    static const QRegularExpression inventado(QStringLiteral("\\bRDB\\$|\\bINTEG_[0-9]"));
    for (const QString &l : depois)
        EXPECT_FALSE(inventado.match(l).hasMatch()) << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescricaoEsquemaMudanca,
    ::testing::Values(
        CasoMudanca{"DominioNovo",
                    "CREATE DOMAIN T_SN AS VARCHAR(1) DEFAULT 'N' NOT NULL CHECK (VALUE IN ('S', 'N'))", true,
                    "+DOMAIN T_SN VARCHAR(1) DEFAULT 'N' NOT NULL CHECK (VALUE IN ('S', 'N'))"},
        CasoMudanca{"PadraoDeColuna", "ALTER TABLE FILIAIS ALTER FILIALATIVA SET DEFAULT 'S'", true,
                    "+TABLE FILIAIS COLUMN FILIALATIVA VARCHAR1 DEFAULT 'S'"},
        CasoMudanca{"ColunaComTipoProprio",
                    "ALTER TABLE FILIAIS ADD T_VALOR NUMERIC(15,2) DEFAULT 0 NOT NULL", true,
                    "+TABLE FILIAIS COLUMN T_VALOR NUMERIC(15,2) DEFAULT 0 NOT NULL"},
        CasoMudanca{"ColunaSemNulos", "ALTER TABLE FILIAIS ALTER NOMEEMPRESA SET NOT NULL", true,
                    "+TABLE FILIAIS COLUMN NOMEEMPRESA VARCHAR50 NOT NULL"},
        CasoMudanca{
            "ChaveSemNomeETabelaNova",
            "CREATE TABLE T_NOVA (ID INTEGER NOT NULL PRIMARY KEY, FILIAL VARCHAR(2) REFERENCES FILIAIS "
            "ON DELETE CASCADE, NOME VARCHAR(10) UNIQUE, CHECK (ID > 0))",
            true,
            "+TABLE T_NOVA FOREIGN KEY (FILIAL) REFERENCES FILIAIS (CODEMPRESA) ON UPDATE RESTRICT "
            "ON DELETE CASCADE"},
        CasoMudanca{"IndiceDescendenteEDeExpressao",
                    "CREATE DESCENDING INDEX T_I1 ON FILIAIS (ESTADO, NOMEEMPRESA);;"
                    "CREATE INDEX T_I2 ON FILIAIS COMPUTED BY (UPPER(NOMEEMPRESA))",
                    true, "+TABLE FILIAIS INDEX T_I2 COMPUTED BY (UPPER(NOMEEMPRESA))"},
        CasoMudanca{"IndiceInativo", "ALTER INDEX FILIAIS2 INACTIVE", true,
                    "+TABLE FILIAIS INDEX FILIAIS2 (NOMEEMPRESA) INACTIVE"},
        CasoMudanca{"MensagemDeExcecao", "CREATE OR ALTER EXCEPTION T_ERRO 'Não pode'", true,
                    "+EXCEPTION T_ERRO 'Não pode'"},
        CasoMudanca{"Procedimento",
                    "CREATE PROCEDURE T_P (A VARCHAR(3) NOT NULL, B TYPE OF COLUMN FILIAIS.ESTADO = 'SP') "
                    "RETURNS (R INTEIRO) AS BEGIN R = 1; SUSPEND; END",
                    true, "+PROCEDURE T_P INPUT B TYPE OF COLUMN FILIAIS.ESTADO = 'SP'"},
        CasoMudanca{"Gatilho",
                    "CREATE TRIGGER T_G FOR FILIAIS ACTIVE BEFORE INSERT OR UPDATE POSITION 5 AS BEGIN END;;"
                    "ALTER TRIGGER T_G INACTIVE",
                    true, "+TRIGGER T_G FOR FILIAIS BEFORE INSERT OR UPDATE POSITION 5 INACTIVE"},
        CasoMudanca{"Visao", "CREATE VIEW T_V AS SELECT CODEMPRESA FROM FILIAIS", true,
                    "+VIEW T_V | SELECT CODEMPRESA FROM FILIAIS"},
        CasoMudanca{"Gerador", "CREATE SEQUENCE T_SEQ", true, "+GENERATOR T_SEQ"},
        // Values and data are not the schema.
        CasoMudanca{"ValorDeGerador", "ALTER SEQUENCE G_CODETIQ RESTART WITH 500", false, ""},
        CasoMudanca{"Linhas", "DELETE FROM PARAPESQ", false, ""}),
    [](const ::testing::TestParamInfo<CasoMudanca> &info) { return std::string(info.param.descricao); });

TEST(DescricaoEsquema, DiferencaMostraSoOQueMudouComContexto)
{
    QStringList a, b;
    for (int i = 0; i < 20; ++i)
        a << QStringLiteral("L%1").arg(i);
    b = a;
    b[10] = QStringLiteral("X10");
    b.insert(15, QStringLiteral("NOVA"));
    b.removeAt(1);
    EXPECT_TRUE(teste::diferencaDescricoes(a, a).isEmpty());
    const QStringList d = teste::diferencaDescricoes(a, b).split(QLatin1Char('\n'));
    EXPECT_EQ(d.mid(0, 2), (QStringList{QStringLiteral("--- esperado"), QStringLiteral("+++ atual")}));
    QStringList mudancas;
    for (const QString &l : d.mid(2))
        if (l.startsWith(QLatin1Char('-')) || l.startsWith(QLatin1Char('+')))
            mudancas << l;
    EXPECT_EQ(mudancas, (QStringList{QStringLiteral("-L1"), QStringLiteral("-L10"), QStringLiteral("+X10"),
                                     QStringLiteral("+NOVA")}));
    EXPECT_TRUE(d.contains(QStringLiteral("@@ -1,5 +1,4 @@"))) << d.join(QLatin1Char('\n')).toStdString();
    // A long listing stops at the limit and says how much there is.
    QStringList c;
    for (int i = 0; i < 500; ++i)
        c << QStringLiteral("C%1").arg(i);
    const QStringList longa = teste::diferencaDescricoes(a, c, 30).split(QLatin1Char('\n'));
    EXPECT_EQ(longa.size(), 31);
    EXPECT_TRUE(longa.last().startsWith(QStringLiteral("... (520 linhas diferentes")))
        << longa.last().toStdString();
}

} // namespace
