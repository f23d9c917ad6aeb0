#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/BancoNovo.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/DescricaoEsquema.h"
#include "tests/support/LinhasTexto.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QStringList esquemaDoRepositorio()
{
    QFile f(QStringLiteral(CORVANE_ESQUEMA_GOLDEN));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return teste::linhasDescricao(QString::fromUtf8(f.readAll()));
}

// A database built by the steps before the last `faltam`: its file copied to `pronto`, or its
// backup written to `copia`.
void fazCopia(const QString &pasta, int faltam, const QString &copia, const QString &pronto = {})
{
    db::Conexao::Parametros p;
    p.banco = pasta + QStringLiteral("/origem.fdb");
    p.escritaForcada = false;
    db::Conexao::criarBanco(p);
    {
        db::Conexao c;
        c.conectar(p);
        std::vector<dbupdate::Passo> passos = dbupdate::passosDoSistema();
        passos.resize(passos.size() - std::size_t(faltam));
        ASSERT_TRUE(dbupdate::AtualizadorBanco(c, passos).executar().ok());
    }
    if (!pronto.isEmpty())
        ASSERT_EQ(shell::copiaArquivo(p.banco, pronto), QString());
    else
        db::Conexao::copiarBanco(p, copia);
}

// The receivables' document types of the parameters ("NF|PD|NS", blank when a row is missing), then the
// TIPODOC rows.
QStringList tiposDocumento(db::Conexao &c)
{
    const auto valor = [&](const char *sql) {
        const db::Resultado r = c.consultar(QString::fromLatin1(sql));
        return r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
    };
    QStringList l{valor("SELECT TIPODOCTONF AS V FROM PARAFAT") + QLatin1Char('|') +
                  valor("SELECT TIPODOCTOPED AS V FROM PARAFAT") + QLatin1Char('|') +
                  valor("SELECT TIPODOCTONFS AS V FROM PARANF")};
    for (const db::Linha &t :
         c.consultar(QStringLiteral("SELECT TIPODOCTO, DESCTIPO FROM TIPODOC ORDER BY 1")))
        l << t.texto(u"TIPODOCTO").trimmed() + QLatin1Char('|') + t.texto(u"DESCTIPO").trimmed();
    return l;
}

// The ready file of the build with its on-disk format said one major version older in its header
// page (the 16-bit word after the page size), as an older engine's file reads.
void formatoAntigo(const QString &pronto)
{
    ASSERT_EQ(shell::copiaArquivo(QStringLiteral(CORVANE_BANCO_PRONTO), pronto), QString());
    QFile f(pronto);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray cabecalho = f.read(20);
    ASSERT_EQ(cabecalho.size(), 20);
    quint16 ods = quint16(quint8(cabecalho[18]) | (quint8(cabecalho[19]) << 8));
    ods = quint16(ods - 1);
    cabecalho[18] = char(ods & 0xff);
    cabecalho[19] = char(ods >> 8);
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(cabecalho), 20);
}

enum class Copia
{
    DoBuild,    // the one the build ships
    SemUltimos, // made before the last steps
    Danificada, // not a backup
    Ausente,    // no file
};

// The ready database beside the backup.
enum class Pronto
{
    Ausente,
    DoBuild,
    SemUltimos,    // made before the last steps
    FormatoAntigo, // one the engine does not open
    Danificado,    // not a database
};

struct Caso
{
    const char *nome;
    Copia copia;
    int passosRodados; // steps the first start runs; -1: every one
    Pronto pronto = Pronto::Ausente;
    const char *id = "";
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

class PrimeiroInicio : public ::testing::TestWithParam<Caso>
{
};

// The first start on a new database copies the shipped ready database, or restores the shipped
// backup where there is none or the engine cannot open it, and runs only the steps it does not
// hold; a damaged or missing backup leaves the steps to build it all. Either way the schema is the
// repository's, every step is recorded, and the new database has the receivables' document types.
TEST_P(PrimeiroInicio, CopiaDoEsquemaOuPassosDaoOMesmoBanco)
{
    const Caso &caso = GetParam();
    QTemporaryDir pasta;
    QString copia = pasta.filePath(QStringLiteral("esquema.fbk"));
    switch (caso.copia) {
    case Copia::DoBuild:
        copia = QStringLiteral(CORVANE_COPIA_ESQUEMA);
        ASSERT_TRUE(QFile::exists(copia)) << copia.toStdString();
        break;
    case Copia::SemUltimos:
        ASSERT_NO_FATAL_FAILURE(fazCopia(pasta.path(), 3, copia));
        break;
    case Copia::Danificada: {
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        break;
    }
    case Copia::Ausente:
        break;
    }
    const QString pronto = pasta.filePath(QStringLiteral("esquema.fdb"));
    switch (caso.pronto) {
    case Pronto::Ausente:
        break;
    case Pronto::DoBuild:
        ASSERT_EQ(shell::copiaArquivo(QStringLiteral(CORVANE_BANCO_PRONTO), pronto), QString());
        break;
    case Pronto::SemUltimos:
        ASSERT_NO_FATAL_FAILURE(fazCopia(pasta.path(), 3, {}, pronto));
        break;
    case Pronto::FormatoAntigo:
        ASSERT_NO_FATAL_FAILURE(formatoAntigo(pronto));
        break;
    case Pronto::Danificado: {
        QFile f(pronto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(65536, 'x'));
        break;
    }
    }
    db::Conexao::Parametros p;
    p.banco = pasta.filePath(QStringLiteral("dados/Corvane.gdb"));
    // Forced writes only where no step runs (they would slow every step down).
    p.escritaForcada = caso.passosRodados == 0;
    QStringList rodados;
    ASSERT_TRUE(shell::criaBancoAusente(
        p,
        [&](db::Conexao &c) {
            const dbupdate::RelatorioAtualizacao r =
                dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
            rodados = r.executados;
            return r.linhasFalhas();
        },
        copia, pronto, dbupdate::PValoresBancoNovo));
    EXPECT_FALSE(QFile::exists(shell::arquivoBancoEmConstrucao(p.banco)));
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const int esperados = caso.passosRodados < 0 ? int(todos.size()) : caso.passosRodados;
    ASSERT_EQ(rodados.size(), esperados);
    for (int i = 0; i < esperados; ++i)
        EXPECT_EQ(rodados[i], todos[todos.size() - std::size_t(esperados) + std::size_t(i)].nome);

    db::Conexao c;
    c.conectar(p);
    const QStringList esperado = esquemaDoRepositorio();
    ASSERT_FALSE(esperado.isEmpty());
    const QStringList atual = teste::descricaoEsquema(c);
    EXPECT_EQ(atual, esperado) << teste::diferencaDescricoes(esperado, atual).toStdString();
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM ATUALIZACAOBD WHERE NOME NOT STARTING "
                                         "WITH 'Rotinas_'"))
                  .primeira()
                  .inteiro(u"N"),
              std::int64_t(todos.size()));
    EXPECT_EQ(tiposDocumento(c),
              QStringList({QStringLiteral("NF|PD|NS"), QStringLiteral("NF|NOTA FISCAL"),
                           QStringLiteral("NS|NOTA FISCAL DE SERVIÇO"), QStringLiteral("PD|PEDIDO")}));
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM SALDOST WHERE CODEMPRESA = '01' AND "
                                         "SALDOINICIAL = 'S' AND SALDO = 0"))
                  .primeira()
                  .inteiro(u"N"),
              1);
    EXPECT_EQ(teste::linhasTexto(c, QStringLiteral("SELECT CODEMPRESA, NUMNF, NUMNFD, NUMNFA FROM NUMERNF")),
              QStringList{QStringLiteral("01|0|0|0")});
    // The copy writes as asked, whatever the ready file had.
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT MON$FORCED_WRITES AS F FROM MON$DATABASE"))
                  .primeira()
                  .inteiro(u"F"),
              p.escritaForcada ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrimeiroInicio,
    ::testing::Values(Caso{"copia do build", Copia::DoBuild, 0, Pronto::Ausente, "CopiaDoBuild"},
                      Caso{"copia sem os tres ultimos passos", Copia::SemUltimos, 3, Pronto::Ausente,
                           "CopiaSemUltimosPassos"},
                      Caso{"copia danificada", Copia::Danificada, -1, Pronto::Ausente, "CopiaDanificada"},
                      Caso{"sem copia", Copia::Ausente, -1, Pronto::Ausente, "SemCopia"},
                      Caso{"banco pronto do build", Copia::Ausente, 0, Pronto::DoBuild, "ProntoDoBuild"},
                      // The build's backup holds every step: three run only if the ready file was used.
                      Caso{"banco pronto sem os tres ultimos passos", Copia::DoBuild, 3, Pronto::SemUltimos,
                           "ProntoSemUltimosPassos"},
                      Caso{"banco pronto de formato antigo", Copia::DoBuild, 0, Pronto::FormatoAntigo,
                           "ProntoFormatoAntigo"},
                      Caso{"banco pronto danificado, sem copia", Copia::Ausente, -1, Pronto::Danificado,
                           "ProntoDanificado"}),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.id); });

// A database that exists is never made again: the start leaves an older one's blank document types
// blank (the invoicing names them before writing), and a type typed on it stays.
TEST(BancoNovo, BancoExistenteNaoRecebeOsValoresDeUmNovo)
{
    QTemporaryDir pasta;
    db::Conexao::Parametros p;
    p.banco = pasta.filePath(QStringLiteral("Corvane.gdb"));
    p.escritaForcada = false;
    ASSERT_EQ(shell::copiaArquivo(QStringLiteral(CORVANE_BANCO_PRONTO), p.banco), QString());
    bool chamado = false;
    EXPECT_FALSE(shell::criaBancoAusente(
        p, [](db::Conexao &) { return QStringList(); }, {}, {}, [&](db::Conexao &) { chamado = true; }));
    EXPECT_FALSE(chamado);
    db::Conexao c;
    c.conectar(p);
    EXPECT_EQ(tiposDocumento(c), QStringList{QStringLiteral("||")});
    EXPECT_TRUE(c.consultar(QStringLiteral("SELECT 1 AS N FROM SALDOST")).vazio());
    EXPECT_TRUE(c.consultar(QStringLiteral("SELECT 1 AS N FROM NUMERNF")).vazio());
    // What a new database's defaults fill is only what is blank: a numbering already there is kept.
    if (c.executar(QStringLiteral("UPDATE PARAFAT SET TIPODOCTONF = 'DP'")) == 0)
        c.executar(QStringLiteral("INSERT INTO PARAFAT (TIPODOCTONF) VALUES ('DP')"));
    c.executar(
        QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 41, 0, 0)"));
    dbupdate::PValoresBancoNovo(c);
    EXPECT_EQ(tiposDocumento(c).value(0), QStringLiteral("DP|PD|NS"));
    EXPECT_EQ(teste::linhasTexto(c, QStringLiteral("SELECT CODEMPRESA, NUMNF FROM NUMERNF")),
              QStringList{QStringLiteral("01|41")});
}

} // namespace
