#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <vector>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

QString textoFalhas(const dbupdate::RelatorioAtualizacao &r)
{
    return r.linhasFalhas().join(QLatin1Char('\n'));
}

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
    // No name Firebird made up (a system prefix with its number) reaches the description; its
    // functions (RDB$GET_CONTEXT) may appear in procedure bodies.
    static const QRegularExpression inventado(QStringLiteral("\\bRDB\\$[A-Z_]*[0-9]|\\bINTEG_[0-9]"));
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

// --- An installation of an earlier version, upgraded ---------------------------------------------

// A row an installation wrote before the upgrade. Only the columns its table had then are written.
struct LinhaAntiga
{
    const char *tabela;
    const char *onde; // finds it again; null: the table's one row (its seed), updated
    std::vector<std::pair<const char *, db::Valor>> valores;
    // Columns a later step rewrites in the rows it finds, with what it writes. Otherwise a column
    // keeps its value, and one added since holds what it holds in a new database.
    std::vector<std::pair<const char *, db::Valor>> migradas = {};
    // Run on the new database before the row is written there (what its references need).
    const char *precisaNoBancoNovo = nullptr;
    // The generator that numbered the row's id (its column in geradoresComId()), when the
    // installation had it: advanced past the id, as the program's numbering left it.
    const char *gerador = nullptr;
};

// The generators that number a column of a table: after any run each stands at least at the
// highest id in use, so the next number is new.
struct GeradorComId
{
    const char *gerador, *tabela, *coluna;
};

const std::vector<GeradorComId> &geradoresComId()
{
    static const std::vector<GeradorComId> t = {
        {"GEN_ID_ENTREGA_C", "ENTREGAC", "IDENTREGAC"},
        {"GEN_ID_ENTREGA_I", "ENTREGAI", "IDENTREGAI"},
        {"G_SOL_PROD_IND", "SOL_PROD_IND_C", "NUM_SOLICITACAO"},
        {"G_LIBERAPEDIDO", "LIBERAPEDIDO", "CODLIBERACAO"},
        {"G_DESPESASDECOBRANCA", "DESPESASDECOBRANCA", "ID"},
        {"G_MVGERALMAT", "MVGERALMAT", "SEQUENCIA"},
        {"G_LOGPEDIDOENTREGA", "LOGPEDIDOENTREGA", "CODLOG"},
        {"GEN_IDESCOLA", "ESCOLA", "IDESCOLA"},
        {"GEN_IDTURMA", "TURMA", "IDTURMA"},
        {"GEN_IDTIPOLISTAESC", "TIPOLISTAESC", "IDTIPOLISTA"},
    };
    return t;
}

// Each generator whose table is there, as "name value" (its current value, or "ausente"), and
// apart each one behind the highest id of its column.
QStringList geradores(db::Conexao &cx, QStringList *atrasados = nullptr)
{
    dbupdate::Esquema e(cx);
    QStringList valores;
    for (const GeradorComId &g : geradoresComId()) {
        const QString nome = QLatin1String(g.gerador), tabela = QLatin1String(g.tabela);
        if (!e.existeTabela(tabela))
            continue;
        if (!e.existeGerador(nome)) {
            valores << nome + QStringLiteral(" ausente");
            if (atrasados)
                *atrasados << nome + QStringLiteral(" ausente");
            continue;
        }
        const qint64 valor = cx.gerador(nome, 0);
        valores << QStringLiteral("%1 %2").arg(nome).arg(valor);
        const qint64 maior =
            cx.consultar(QStringLiteral("SELECT COALESCE(MAX(CAST(%1 AS BIGINT)), 0) AS M FROM %2")
                             .arg(QLatin1String(g.coluna), tabela))
                .primeira()
                .inteiro(u"M");
        if (atrasados && maior > valor)
            *atrasados << QStringLiteral("%1 em %2, abaixo do maior %3.%4 (%5)")
                              .arg(nome)
                              .arg(valor)
                              .arg(tabela, QLatin1String(g.coluna))
                              .arg(maior);
    }
    return valores;
}

// The backup of an earlier version (tests/dados) holds these rows as they stood when it was made:
// a row added here later belongs to a cut's own rows instead.
const std::vector<LinhaAntiga> &linhasAntigas()
{
    using V = db::Valor;
    static const std::vector<LinhaAntiga> t = {
        {"EMPRESA", nullptr, {{"EMPRESA", V(QStringLiteral("Posto Antigo Ltda"))}}},
        {"FILIAIS",
         "CODEMPRESA = '02'",
         {{"CODEMPRESA", V(QStringLiteral("02"))},
          {"NOMEEMPRESA", V(QStringLiteral("Filial Centro"))},
          {"ESTADO", V(QStringLiteral("MG"))},
          {"FILIALATIVA", V(QStringLiteral("S"))},
          {"RAZAOSOCIAL", V(QStringLiteral("Centro Combustíveis Ltda"))},
          {"CIDADE", V(QStringLiteral("Uberaba"))}}},
        {"PARACAD",
         nullptr,
         {{"ANOBASE", V(qint64(60))},
          {"USARINTEG", V(QStringLiteral("S"))},
          {"LOGOTIPO", V(QStringLiteral("logo.bmp"))},
          {"USARLOG", V(QStringLiteral("S"))}}},
        {"PARAPOSTO", nullptr, {{"TOLERANCIATURNOPROG", V(QStringLiteral("00:15"))}}},
        {"PARAFAT", nullptr, {{"UTILIZACONTROLEENTREGA", V(QStringLiteral("S"))}}},
        // Not seeded: the installation wrote its one row.
        {"PARAREC",
         "TIPODIASJUROS = 'C'",
         {{"TIPODIASJUROS", V(QStringLiteral("C"))}, {"OPENTDOCREC", V(QStringLiteral("DUP"))}}},
        {"PARAPAG", nullptr, {{"OPENTDOCPAGAR", V(QStringLiteral("NFE"))}}},
        {"CDOPERC",
         "CODOPER = '101'",
         {{"CODOPER", V(QStringLiteral("101"))},
          {"DESCRICAO", V(QStringLiteral("Venda ao consumidor"))},
          {"TPOPERACAO", V(QStringLiteral("S"))},
          {"ATIVO", V(QStringLiteral("S"))}}},
        {"CADUSUA",
         "USUARIO = 'JOAO'",
         {{"USUARIO", V(QStringLiteral("JOAO"))},
          {"SENHA", V(QStringLiteral("123456789012345678901234"))},
          {"NOME", V(QStringLiteral("João da Silva"))},
          {"CODEMPRESA", V(QStringLiteral("02"))},
          {"PODEMEXERDATA", V(QStringLiteral("S"))}}},
        {"ACESSOS",
         "USUARIO = 'JOAO'",
         {{"USUARIO", V(QStringLiteral("JOAO"))},
          {"SISTEMAC", V(QStringLiteral("PST"))},
          {"OPCAOMENU", V(QStringLiteral("CDUSU"))},
          {"NIVELACESS", V(QStringLiteral("2"))},
          {"EXTENSO", V(QStringLiteral("Cadastro de usuários"))}}},
        {"RELATORP",
         "SISTEMA = 'PST' AND OPCAOMENU = 'RLCAIXA'",
         {{"SISTEMA", V(QStringLiteral("PST"))},
          {"OPCAOMENU", V(QStringLiteral("RLCAIXA"))},
          {"CONFIGLOCAL", V(QStringLiteral("*DEFAULT*"))},
          {"TAMANHOFORM", V(qint64(66))},
          {"PORTA", V(QStringLiteral("LPT1"))}}},
        {"TABETQ",
         "ARQUIVO = '1' AND POSICAO = 1",
         {{"ARQUIVO", V(QStringLiteral("1"))},
          {"POSICAO", V(qint64(1))},
          {"NOME", V(QStringLiteral("Descrição"))},
          {"TAMANHO", V(qint64(30))}}},
        {"PRODUTO",
         "CODPROD = '000001'",
         {{"CODPROD", V(QStringLiteral("000001"))},
          {"DESCRICAO", V(QStringLiteral("Gasolina comum"))},
          {"UNIDADESAIDA", V(QStringLiteral("LT"))},
          {"TIPOPROD", V(QStringLiteral("C"))}}},
        // A ledger row, through the ledger's triggers as the program writes it.
        {"MVGERAL",
         "DOCUMENTO = 'NF123'",
         {{"CODEMPRESA", V(QStringLiteral("01"))},
          {"CODPROD", V(QStringLiteral("000001"))},
          {"CODGRADE", V(QStringLiteral("0000"))},
          {"DT_MOVIMENTO", V(QDate(2023, 5, 2))},
          {"TIPOAGENTE", V(QStringLiteral("F"))},
          {"CODIGOAGENTE", V(QStringLiteral("00000001"))},
          {"TIPOMOV", V(QStringLiteral("EN"))},
          {"DOCUMENTO", V(QStringLiteral("NF123"))},
          {"QUANTIDADE", V(Decimal::doTexto(QStringLiteral("5000")))},
          {"PRECOCUSTO", V(Decimal::doTexto(QStringLiteral("4.8725")))}}},
        {"CIDADES",
         "CODCIDADE = '00001'",
         {{"CODCIDADE", V(QStringLiteral("00001"))},
          {"CIDADE", V(QStringLiteral("Uberaba"))},
          {"ESTADO", V(QStringLiteral("MG"))}}},
        {"CLIENTE",
         "CODCLIENTE = '00000001'",
         {{"CODCLIENTE", V(QStringLiteral("00000001"))},
          {"NOME", V(QStringLiteral("Maria Souza"))},
          {"ATIVO", V(QStringLiteral("S"))},
          {"LIMITECREDITO", V(Decimal::doTexto(QStringLiteral("1500")))}}},
        {"FORPGTO",
         "CODFORMA = '01'",
         {{"CODFORMA", V(QStringLiteral("01"))},
          {"DESCFORMA", V(QStringLiteral("Dinheiro"))},
          {"TIPOPAGTO", V(qint64(1))}}},
        {"BANCOS",
         "CODBANCO = '001'",
         {{"CODBANCO", V(QStringLiteral("001"))}, {"NOMEBANCO", V(QStringLiteral("Banco Um"))}}},
        // Rows numbered by a generator.
        {"ENTREGAC",
         "IDENTREGAC = 41",
         {{"CODEMPRESA", V(QStringLiteral("01"))}, {"IDENTREGAC", V(qint64(41))}},
         {},
         nullptr,
         "GEN_ID_ENTREGA_C"},
        {"ENTREGAI",
         "IDENTREGAI = 73",
         {{"CODEMPRESA", V(QStringLiteral("01"))},
          {"IDENTREGAI", V(qint64(73))},
          {"IDENTREGAC", V(qint64(41))}},
         {},
         nullptr,
         "GEN_ID_ENTREGA_I"},
        {"SOL_PROD_IND_C",
         "NUM_SOLICITACAO = 12",
         {{"NUM_SOLICITACAO", V(qint64(12))},
          {"DATA", V(QDate(2023, 6, 1))},
          {"CODEMPRESA", V(QStringLiteral("01"))},
          {"CODVENDEDOR", V(QStringLiteral("0001"))},
          {"OBSERVACAO", V(QStringLiteral("Filtro de óleo"))},
          {"COD_CLIENTE", V(QStringLiteral("00000001"))},
          {"NOME_CLIENTE", V(QStringLiteral("Maria Souza"))},
          {"TEL_CLIENTE", V(QStringLiteral("3433334444"))}},
         {},
         nullptr,
         "G_SOL_PROD_IND"},
        {"LIBERAPEDIDO",
         "CODLIBERACAO = '00000029'",
         {{"CODLIBERACAO", V(QStringLiteral("00000029"))},
          {"TIPOPEDIDO", V(QStringLiteral("55"))},
          {"CODEMPRESA", V(QStringLiteral("01"))},
          {"STATUS", V(QStringLiteral("A"))}},
         {},
         nullptr,
         "G_LIBERAPEDIDO"},
    };
    return t;
}

// Where an earlier version stopped: after the step named (null: all but the last step), with the
// rows of its own it wrote and what must hold after the upgrade.
struct Corte
{
    const char *nome;
    const char *ultimoPasso;
    std::vector<LinhaAntiga> proprias = {};
    const char *confere = nullptr; // a SELECT that finds one row after the upgrade
    // Tables the earlier version had made itself, before any step made them (";;" between
    // statements), run after its steps.
    const char *tabelasDeAntes = nullptr;
};

void PrintTo(const Corte &c, std::ostream *os)
{
    *os << c.nome;
}

int passosDoCorte(const Corte &c)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    if (!c.ultimoPasso)
        return int(todos.size()) - 1;
    for (std::size_t i = 0; i < todos.size(); ++i)
        if (todos[i].nome == QLatin1String(c.ultimoPasso))
            return int(i + 1);
    return -1;
}

// The columns of a row, by name.
using Colunas = std::map<QString, db::Valor>;

std::vector<Colunas> le(db::Conexao &cx, const LinhaAntiga &l)
{
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(l.tabela));
    if (l.onde)
        sql += QStringLiteral(" WHERE ") + QLatin1String(l.onde);
    std::vector<Colunas> linhas;
    for (const db::Linha &r : cx.consultar(sql)) {
        Colunas c;
        for (int i = 0; i < r.quantidade(); ++i)
            c[r.colunas().nomes()[i]] = r.valor(i);
        linhas.push_back(c);
    }
    return linhas;
}

// Writes the row with the columns the table has; returns them (none: no such table yet).
QStringList escreve(db::Conexao &cx, const LinhaAntiga &l)
{
    dbupdate::Esquema e(cx);
    const QString tabela = QLatin1String(l.tabela);
    if (!e.existeTabela(tabela))
        return {};
    QStringList colunas, marcas;
    std::vector<std::pair<QString, db::Valor>> valores;
    for (const auto &[coluna, valor] : l.valores)
        if (e.existeCampo(tabela, QLatin1String(coluna))) {
            colunas << QLatin1String(coluna);
            marcas << QStringLiteral(":P%1").arg(valores.size());
            valores.emplace_back(QStringLiteral("P%1").arg(valores.size()), valor);
        }
    QString sql;
    if (l.onde) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    } else {
        QStringList atribuicoes;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            atribuicoes << colunas[i] + QStringLiteral(" = ") + marcas[i];
        sql = QStringLiteral("UPDATE %1 SET %2").arg(tabela, atribuicoes.join(QStringLiteral(", ")));
    }
    db::Comando c = cx.preparar(sql);
    for (const auto &[nome, valor] : valores)
        c.bind(nome, valor);
    c.executar();
    return colunas;
}

std::string texto(const db::Valor &v)
{
    return db::ehNulo(v) ? std::string("NULL") : ('"' + db::paraTexto(v).toStdString() + '"');
}

// The rows an older database held before its upgrade, each with its columns then.
struct Anteriores
{
    std::vector<std::pair<const LinhaAntiga *, QStringList>> escritas; // the row, the columns it had
    std::map<const LinhaAntiga *, Colunas> antes;
};

// Reads the rows back as they stand before the upgrade.
void guardaAntes(db::Conexao &cx, const LinhaAntiga *l, const QStringList &colunas, Anteriores &a)
{
    const std::vector<Colunas> lidas = le(cx, *l);
    ASSERT_EQ(lidas.size(), 1u) << l->tabela << (l->onde ? std::string(" ") + l->onde : std::string());
    a.escritas.emplace_back(l, colunas);
    a.antes[l] = lidas.front();
}

// Everything a second run could change: the schema, the rows, the generators and the register.
QStringList retrato(db::Conexao &cx, const Anteriores &a)
{
    QStringList r = teste::descricaoEsquema(cx);
    for (const auto &[l, colunas] : a.escritas)
        for (const Colunas &c : le(cx, *l))
            for (const auto &[coluna, valor] : c)
                r << QStringLiteral("%1.%2=%3")
                         .arg(QLatin1String(l->tabela), coluna, QString::fromStdString(texto(valor)));
    r << geradores(cx);
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT NOME || '@' || CAST(EXECUTADO AS VARCHAR(30)) AS X FROM ATUALIZACAOBD ORDER BY NOME")))
        r << l.texto(u"X");
    return r;
}

// Upgrades the older database by every step and checks it ends as a new one: its schema, each row
// kept, each column added since holding what the same row written into a new database holds
// (unless a step fills it for old rows), each generator at least at the highest id in use; and a
// second run finds nothing to do and changes nothing.
void atualizaEConfere(db::Conexao &cx, const Anteriores &a, const QString &nome, const QStringList &restantes)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto r = AtualizadorBanco(cx, todos).executar();
    ASSERT_TRUE(r.ok()) << textoFalhas(r).toStdString();
    EXPECT_EQ(r.executados, restantes);

    const QStringList atualizado = teste::descricaoEsquema(cx);
    if (atualizado != descricaoBancoNovo())
        ADD_FAILURE() << "Depois da atualização o esquema difere do de um banco novo:\n"
                      << teste::diferencaDescricoes(descricaoBancoNovo(), atualizado).toStdString()
                      << "\n\nDescrição gravada em "
                      << gravaDescricao(QStringLiteral("esquema.atualizado-%1.txt").arg(nome), atualizado)
                             .toStdString();

    BancoTeste novo;
    auto cn = novo.conectar();
    for (const auto &[l, colunas] : a.escritas) {
        SCOPED_TRACE(std::string(l->tabela) + (l->onde ? std::string(" ") + l->onde : std::string()));
        LinhaAntiga soAsDeEntao{l->tabela, l->onde, {}};
        for (const auto &v : l->valores)
            if (colunas.contains(QLatin1String(v.first)))
                soAsDeEntao.valores.push_back(v);
        if (l->precisaNoBancoNovo)
            cn->executar(QString::fromUtf8(l->precisaNoBancoNovo));
        escreve(*cn, soAsDeEntao);
        const std::vector<Colunas> depois = le(cx, *l), comoNovo = le(*cn, *l);
        ASSERT_EQ(depois.size(), 1u);
        ASSERT_EQ(comoNovo.size(), 1u);
        const Colunas &velha = a.antes.at(l);
        for (const auto &[coluna, valor] : depois.front()) {
            const auto existia = velha.find(coluna);
            db::Valor esperado = existia != velha.end() ? existia->second : comoNovo.front().at(coluna);
            for (const auto &[migrada, valorMigrado] : l->migradas)
                if (coluna == QLatin1String(migrada))
                    esperado = valorMigrado;
            EXPECT_EQ(valor, esperado) << coluna.toStdString() << ": " << texto(valor) << ", esperado "
                                       << texto(esperado) << (existia != velha.end() ? " (já existia)" : "");
        }
    }

    QStringList atrasados;
    geradores(cx, &atrasados);
    EXPECT_TRUE(atrasados.isEmpty()) << atrasados.join(QLatin1Char('\n')).toStdString();

    const QStringList antes = retrato(cx, a);
    AtualizadorBanco segunda(cx, todos);
    EXPECT_TRUE(segunda.pendentes().isEmpty());
    const auto r2 = segunda.executar();
    EXPECT_TRUE(r2.ok()) << textoFalhas(r2).toStdString();
    EXPECT_TRUE(r2.executados.isEmpty()) << r2.executados.join(QStringLiteral(", ")).toStdString();
    const QStringList depois = retrato(cx, a);
    EXPECT_TRUE(depois == antes) << teste::diferencaDescricoes(antes, depois).toStdString();
}

// The id a row holds in its generator's column, or -1.
qint64 idDaLinha(const LinhaAntiga &l)
{
    for (const GeradorComId &g : geradoresComId())
        if (l.gerador && QLatin1String(g.gerador) == QLatin1String(l.gerador))
            for (const auto &[coluna, valor] : l.valores)
                if (QLatin1String(coluna) == QLatin1String(g.coluna))
                    return db::paraTexto(valor).trimmed().toLongLong();
    return -1;
}

class AtualizacaoInstalacao : public ::testing::TestWithParam<Corte>
{
};

TEST_P(AtualizacaoInstalacao, TerminaComOEsquemaDeUmBancoNovoEGuardaAsLinhas)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const int corte = passosDoCorte(GetParam());
    ASSERT_GT(corte, 0) << "passo desconhecido: " << (GetParam().ultimoPasso ? GetParam().ultimoPasso : "");
    ASSERT_LT(corte, int(todos.size()));
    std::vector<const LinhaAntiga *> candidatas;
    for (const LinhaAntiga &l : linhasAntigas())
        candidatas.push_back(&l);
    for (const LinhaAntiga &l : GetParam().proprias)
        candidatas.push_back(&l);

    // The earlier version: its steps, its own tables, then its rows.
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    Anteriores anteriores;
    {
        auto cx = antigo.conectar();
        const auto r = AtualizadorBanco(*cx, {todos.begin(), todos.begin() + corte}).executar();
        ASSERT_TRUE(r.ok()) << textoFalhas(r).toStdString();
        if (GetParam().tabelasDeAntes)
            for (const QString &sql :
                 QString::fromUtf8(GetParam().tabelasDeAntes).split(QStringLiteral(";;")))
                cx->executarDireto(sql);
        dbupdate::Esquema e(*cx);
        for (const LinhaAntiga *l : candidatas) {
            const QStringList colunas = escreve(*cx, *l);
            if (colunas.isEmpty())
                continue;
            // The program took the id from the generator, when there was one.
            if (const qint64 id = idDaLinha(*l); id > 0 && e.existeGerador(QLatin1String(l->gerador))) {
                const qint64 atual = cx->gerador(QLatin1String(l->gerador), 0);
                if (id > atual)
                    cx->gerador(QLatin1String(l->gerador), id - atual);
            }
            guardaAntes(*cx, l, colunas, anteriores);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    // Every installation has its company, branches, parameters and users.
    for (const char *t : {"EMPRESA", "FILIAIS", "PARACAD", "CADUSUA"})
        EXPECT_TRUE(std::any_of(anteriores.escritas.begin(), anteriores.escritas.end(), [t](const auto &e) {
            return QLatin1String(e.first->tabela) == QLatin1String(t);
        })) << t;

    // The new version starts on it.
    auto cx = antigo.conectar();
    QStringList restantes;
    for (auto p = todos.begin() + corte; p != todos.end(); ++p)
        restantes << p->nome;
    atualizaEConfere(*cx, anteriores, QLatin1String(GetParam().nome), restantes);
    if (GetParam().confere) {
        EXPECT_EQ(cx->consultar(QString::fromUtf8(GetParam().confere)).quantidade(), 1) << GetParam().confere;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cortes, AtualizacaoInstalacao,
    ::testing::Values(
        Corte{"DepoisDoInicio", "Inicio_Impressao"},
        // Matrix label layouts before their variants: those of file 3 become
        // variant 1.
        Corte{"DepoisDasEtiquetas",
              "Impressao_ConfigEtiqueta",
              {{"TABETQ",
                "ARQUIVO = '3' AND POSICAO = 1",
                {{"ARQUIVO", db::Valor(QStringLiteral("3"))},
                 {"POSICAO", db::Valor(qint64(1))},
                 {"NOME", db::Valor(QStringLiteral("Preço"))}},
                {{"MODELO", db::Valor(qint64(1))}},
                // A new database has a product layout of its own; the upgraded one
                // keeps the installation's instead.
                "DELETE FROM TABETQ WHERE ARQUIVO = '3'"}}},
        Corte{"DepoisDosMovimentos", "Movimentos_IntegracaoContabil"},
        // Carriers before their city was a reference: one names a city nobody
        // registered, which the upgrade registers with the carrier's state.
        Corte{"AntesDaCidadeDaTransportadora",
              "Parceiros_Transportadoras",
              {{"TRANSPT",
                "CODTRANSPT = '0001'",
                {{"CODTRANSPT", db::Valor(QStringLiteral("0001"))},
                 {"NOME", db::Valor(QStringLiteral("Rápido Goiano"))},
                 {"CODCIDADE", db::Valor(QStringLiteral("52999"))},
                 {"ESTADO", db::Valor(QStringLiteral("GO"))}},
                {},
                "INSERT INTO CIDADES (CODCIDADE, ESTADO) VALUES ('52999', 'GO')"}},
              "SELECT 1 FROM CIDADES WHERE CODCIDADE = '52999' AND ESTADO = 'GO'"},
        // Delivery plans and product requests an earlier version kept in tables of
        // its own, before the generators that number them: the generators start
        // past the ids in use.
        Corte{"TabelasAntesDosGeradores",
              "EntradaSaida_Numeros",
              {},
              nullptr,
              "CREATE TABLE ENTREGAC (CODEMPRESA VARCHAR2 NOT NULL, IDENTREGAC INTEIRO NOT NULL, "
              "CONSTRAINT PK_ENTREGAC PRIMARY KEY (CODEMPRESA, IDENTREGAC));;"
              "CREATE TABLE SOL_PROD_IND_C (NUM_SOLICITACAO INTEIRO NOT NULL, DATA DATA NOT NULL, "
              "CODEMPRESA CHAR2 NOT NULL, CODVENDEDOR VARCHAR4 NOT NULL, OBSERVACAO VARCHAR60 NOT "
              "NULL, COD_CLIENTE CHAR8 NOT NULL, NOME_CLIENTE VARCHAR60 NOT NULL, TEL_CLIENTE "
              "VARCHAR15 NOT NULL, CEL_CLIENTE VARCHAR20, EMAIL_CLIENTE VARCHAR60, EMAIL_CONTATO "
              "VARCHAR60, STATUS CHAR1, CONSTRAINT PK_SOL_PROD_INDC PRIMARY KEY (NUM_SOLICITACAO, "
              "CODEMPRESA))"},
        // A seller written before the seller type had its default: the upgrade makes it a seller ("V").
        Corte{"VendedorSemTipo",
              "Fornecedores_ColunasVendedor",
              {{"VENDEND",
                "CODVENDEDOR = '0007'",
                {{"CODVENDEDOR", db::Valor(QStringLiteral("0007"))},
                 {"NOME", db::Valor(QStringLiteral("Carlos Lima"))},
                 {"TIPOVENDEDOR", db::Valor()}},
                {{"TIPOVENDEDOR", db::Valor(QStringLiteral("V"))}}}}},
        // A seller with the fidelity card code a later version dropped.
        Corte{"ComCartaoFidelidade",
              "Fornecedores_CartaoFidelidade",
              {{"VENDEND",
                "CODVENDEDOR = '0008'",
                {{"CODVENDEDOR", db::Valor(QStringLiteral("0008"))},
                 {"NOME", db::Valor(QStringLiteral("Ana Prado"))},
                 {"CODFID", db::Valor(QStringLiteral("4000123412341234"))}}}}},
        Corte{"UmAntesDoFim", nullptr}),
    [](const ::testing::TestParamInfo<Corte> &info) { return std::string(info.param.nome); });

// An installation of the telephony contracts keeps goals of its own: any one of its tables there,
// the upgrade makes none of the goal tables, and leaves that table alone.
class MetasCondicionais : public ::testing::TestWithParam<const char *>
{
};

TEST_P(MetasCondicionais, NaoCriaAsMetasAoLadoDasTabelasDeTelefonia)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto metas = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("Fornecedores_Metas");
    });
    ASSERT_NE(metas, todos.end());
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    auto cx = antigo.conectar();
    ASSERT_TRUE(AtualizadorBanco(*cx, {todos.begin(), metas}).executar().ok());
    const QString propria = QLatin1String(GetParam());
    cx->executarDireto(QStringLiteral("CREATE TABLE %1 (CODIGO INTEGER NOT NULL PRIMARY KEY)").arg(propria));
    cx->executar(QStringLiteral("INSERT INTO %1 (CODIGO) VALUES (5)").arg(propria));

    const auto r = AtualizadorBanco(*cx, todos).executar();
    ASSERT_TRUE(r.ok()) << textoFalhas(r).toStdString();
    EXPECT_TRUE(r.executados.contains(QStringLiteral("Fornecedores_Metas")));
    dbupdate::Esquema e(*cx);
    for (const char *t : {"META", "METAVENDEDOR", "METACOMISSAO"})
        EXPECT_FALSE(e.existeTabela(QLatin1String(t))) << t;
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT CODIGO FROM %1").arg(propria)).primeira().inteiro(u"CODIGO"), 5);
    // Without them, as in a new database, the goals are there.
    EXPECT_TRUE(descricaoBancoNovo().contains(
        QStringLiteral("TABLE METACOMISSAO COLUMN COMISSAO NUMERICO NOT NULL")));
}

INSTANTIATE_TEST_SUITE_P(Tabelas, MetasCondicionais,
                         ::testing::Values("CONTRATOSTELEFONIA", "CONTESTACAO", "CONTESTACAOITEM"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// --- An installation's own backup, restored and upgraded -----------------------------------------

// Runs a program to its end; its error output when it fails.
QString roda(const QString &programa, const QStringList &argumentos, const QString &saida = {})
{
    QProcess p;
    if (!saida.isEmpty())
        p.setStandardOutputFile(saida);
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programa + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError()) +
               p.errorString();
    return {};
}

// The backup of tests/dados (README.md there says how it was made) holds an installation of an
// earlier version with the rows of linhasAntigas(): restored with gbak (through the server when the
// tests use one), the steps it lacks run and it ends as a new database.
TEST(BancoAnterior, CopiaRestauradaTerminaComOEsquemaDeUmBancoNovo)
{
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    const QString copia = antigo.pasta() + QStringLiteral("/anterior.fbk");
    ASSERT_EQ(
        roda(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(CORVANE_BANCO_ANTERIOR)}, copia),
        QString());
    QStringList argumentos{QStringLiteral("-rep"), copia, antigo.parametros().banco, QStringLiteral("-user"),
                           antigo.parametros().usuario};
    if (!antigo.parametros().senha.isEmpty())
        argumentos << QStringLiteral("-password") << antigo.parametros().senha;
    ASSERT_EQ(roda(QStringLiteral("gbak"), argumentos), QString());

    auto cx = antigo.conectar();
    QStringList feitos;
    for (const db::Linha &l : cx->consultar(QStringLiteral("SELECT TRIM(NOME) AS NOME FROM ATUALIZACAOBD")))
        feitos << l.texto(u"NOME");
    QStringList restantes;
    for (const dbupdate::Passo &p : dbupdate::passosDoSistema())
        if (!feitos.contains(p.nome))
            restantes << p.nome;
    ASSERT_LT(restantes.size(), qsizetype(dbupdate::passosDoSistema().size()) / 2)
        << "não é a cópia esperada";

    Anteriores anteriores;
    dbupdate::Esquema e(*cx);
    for (const LinhaAntiga &l : linhasAntigas()) {
        QStringList colunas;
        for (const auto &[coluna, valor] : l.valores)
            if (e.existeCampo(QLatin1String(l.tabela), QLatin1String(coluna)))
                colunas << QLatin1String(coluna);
        // Each row was written when the backup was made; one added to the list since is not there.
        ASSERT_FALSE(colunas.isEmpty()) << l.tabela << " não existia na cópia";
        guardaAntes(*cx, &l, colunas, anteriores);
        if (HasFatalFailure())
            return;
    }
    atualizaEConfere(*cx, anteriores, QStringLiteral("copia"), restantes);
}

} // namespace
