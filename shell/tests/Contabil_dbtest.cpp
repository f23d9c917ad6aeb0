#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <limits>

using namespace shell;

TEST(Contabil, AnoMes)
{
    EXPECT_EQ(FAnoMes(QStringLiteral("05/03/2012")), QStringLiteral("201203"));
    EXPECT_EQ(FAnoMes(QStringLiteral("31/02/2012")), QString());
}

TEST(Contabil, FormulaPura)
{
    const auto ident = [](const QString &n,
                          const std::vector<ValorFormula> &) -> std::optional<ValorFormula> {
        if (n == QLatin1String("CUSTO"))
            return D("10");
        if (n == QLatin1String("MARGEM"))
            return D("25");
        return std::nullopt;
    };
    EXPECT_EQ(FCalculaFormula(QStringLiteral("CUSTO * (1 + MARGEM / 100)"), ident), QStringLiteral("12,5"));
    EXPECT_EQ(FCalculaFormula(QStringLiteral("-2 ^ 2 + 1,5"), ident), QStringLiteral("5,5"));
    EXPECT_EQ(FCalculaFormula(QStringLiteral("7 - 2 - 1"), ident), QStringLiteral("4"));
    for (const char *ruim : {"CUSTO * FRETE", "(1 + 2", "1 +", "2 / 0", "1 $ 2"}) {
        try {
            FCalculaFormula(QString::fromLatin1(ruim), ident);
            ADD_FAILURE() << ruim;
        } catch (const ErroNegocio &e) {
            EXPECT_TRUE(
                e.texto().startsWith(QStringLiteral("A Fórmula \"") + QString::fromLatin1(ruim) +
                                     QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r")))
                << ruim;
        }
    }
}

namespace {

// The message of a formula that cannot be calculated, or empty when it can.
QString erroDaFormula(const QString &formula, const IdentificadorFormula &ident)
{
    try {
        FCalculaFormula(formula, ident);
    } catch (const ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

QString motivo(const QString &formula, const QString &razao)
{
    return QStringLiteral("A Fórmula \"") + formula +
           QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r") + razao;
}

} // namespace

TEST(Contabil, FormulaComInteirosTextosEParametros)
{
    std::vector<std::pair<QString, std::vector<ValorFormula>>> chamadas;
    const auto ident = [&](const QString &n,
                           const std::vector<ValorFormula> &p) -> std::optional<ValorFormula> {
        chamadas.emplace_back(n, p);
        if (n == QLatin1String("QTD"))
            return std::int64_t(3);
        if (n == QLatin1String("GRANDE"))
            return std::int64_t(std::numeric_limits<std::int64_t>::max());
        if (n == QLatin1String("PRECO"))
            return D("2.50");
        if (n == QLatin1String("NOME"))
            return QStringLiteral("Posto Sul");
        if (n == QLatin1String("VAZIO"))
            return ValorFormula{};
        if (n == QLatin1String("REG"))
            return std::int64_t(p.size());
        if (n == QLatin1String("MAIOR") && p.size() == 2)
            return std::max(std::get<std::int64_t>(p[0]), std::get<std::int64_t>(p[1]));
        return std::nullopt;
    };
    const struct
    {
        const char *formula, *resultado;
    } casos[] = {
        {"QTD * 4 - 2", "10"},
        {"QTD * PRECO", "7,5"},
        {"QTD / 2", "1,5"},
        {"GRANDE + 1", "9223372036854775808"}, // past 64 bits it goes on as a number
        {"NOME", "Posto Sul"},
        {"'Pedido ' + QTD + ' de ' + NOME", "Pedido 3 de Posto Sul"},
        {"'d''água'", "d'água"},
        {"VAZIO + 2", "2"}, // a NULL field counts as 0
        {"VAZIO + ' fim'", " fim"},
        {"MAIOR(QTD; 7) * 2", "14"},
        {"MAIOR(QTD, 7)", "7"},
        {"MAIOR (1 + 1; QTD)", "3"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FCalculaFormula(QString::fromUtf8(c.formula), ident), QString::fromUtf8(c.resultado))
            << c.formula;

    chamadas.clear();
    EXPECT_EQ(FCalculaFormula(QStringLiteral("REG(QTD; 2,5) + QTD()"), ident), QStringLiteral("5"));
    ASSERT_EQ(chamadas.size(), 3u) << "QTD, REG, then QTD";
    EXPECT_EQ(chamadas[1].first, QStringLiteral("REG"));
    ASSERT_EQ(chamadas[1].second.size(), 2u);
    EXPECT_EQ(chamadas[1].second[0], ValorFormula(std::int64_t(3)));
    EXPECT_EQ(chamadas[1].second[1], ValorFormula(D("2.5")));
    EXPECT_TRUE(chamadas[2].second.empty()); // empty parentheses: no arguments

    const struct
    {
        const char *formula, *razao;
    } erros[] = {
        {"NOME * 2", "o texto \"Posto Sul\" não pode entrar numa conta"},
        {"-NOME", "o texto \"Posto Sul\" não pode entrar numa conta"},
        {"'aberto", "texto sem o apóstrofo final na posição 1"},
        {"MAIOR(QTD; 7", "\")\" esperado depois dos parâmetros de MAIOR"},
        {"FRETE(1)", "identificador desconhecido: FRETE"},
    };
    for (const auto &e : erros) {
        const QString f = QString::fromUtf8(e.formula);
        EXPECT_EQ(erroDaFormula(f, ident), motivo(f, QString::fromUtf8(e.razao))) << e.formula;
    }
}

// The fields of the sale, invoicing and entry datasets, as their stored formulas name them.
TEST(Contabil, FormulaLeCamposDasTabelasDoDocumento)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const db::Resultado pedido = cx->consultar(QStringLiteral(
        "SELECT CAST(150.75 AS NUMERIC(15, 2)) AS TOTALPEDIDO, CAST(NULL AS NUMERIC(15, 2)) AS DESCONTO, "
        "CAST('00001234' AS VARCHAR(8)) AS CODPEDIDO, CAST(3 AS INTEGER) AS NUMITENS, "
        "CAST('2025-01-10' AS DATE) AS DT_PEDIDO, CAST(4.5 AS DOUBLE PRECISION) AS PESO, "
        "CAST(12 AS INTEGER) AS PRECOTAB_TIPOVENDA FROM RDB$DATABASE"));
    const db::Resultado entrada =
        cx->consultar(QStringLiteral("SELECT CAST('778899' AS VARCHAR(10)) AS NUMERONF FROM RDB$DATABASE"));
    const db::Resultado fornece = cx->consultar(
        QStringLiteral("SELECT CAST('Distribuidora Norte' AS VARCHAR(40)) AS NOME FROM RDB$DATABASE"));
    const IdentificadorFormula ident = identificadorTabelas([&](const QString &t) -> const db::Linha * {
        if (t == QLatin1String("PEDIDOC"))
            return &pedido.primeira();
        if (t == QLatin1String("NFENTRC"))
            return &entrada.primeira();
        if (t == QLatin1String("FORNECE"))
            return &fornece.primeira();
        return nullptr;
    });
    const struct
    {
        const char *formula, *resultado;
    } casos[] = {
        {"TAB_PEDIDOC.TOTALPEDIDO", "150,75"},
        {"TAB_PEDIDOC.TOTALPEDIDO - TAB_PEDIDOC.DESCONTO", "150,75"},
        {"tab_pedidoc.totalpedido * 2", "301,5"},
        {"TAB_PEDIDOC.NUMITENS + 1", "4"},
        {"TAB_PEDIDOC.PESO * 2", "9"},
        {"TAB_PEDIDOC.DT_PEDIDO", "10/01/2025"},
        {"TAB_PEDIDOC.PRECOTAB_TIPOVENDA", "12"},
        // History formulas: the text of a field, with "TAB_" already taken out.
        {"TAB_NFENTRC.NUMERONF", "778899"},
        {"NFENTRC.NUMERONF", "778899"},
        {"TAB_FORNECE.NOME", "Distribuidora Norte"},
        {"'Ref. ' + TAB_PEDIDOC.CODPEDIDO", "Ref. 00001234"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FCalculaFormula(QString::fromUtf8(c.formula), ident), QString::fromUtf8(c.resultado))
            << c.formula;

    const struct
    {
        const char *formula, *razao;
    } erros[] = {
        {"TAB_PEDIDOC.TOTALPEDIDO(1)", "Identifier TAB_PEDIDOC.TOTALPEDIDO does not require parameters"},
        {"TAB_PEDIDOC.FRETE", "identificador desconhecido: TAB_PEDIDOC.FRETE"},
        {"TAB_CLIENTE.NOME", "identificador desconhecido: TAB_CLIENTE.NOME"},
        {"TAB_PEDIDOC", "identificador desconhecido: TAB_PEDIDOC"},
        {"TAB_PEDIDOC.", "identificador desconhecido: TAB_PEDIDOC."},
    };
    for (const auto &e : erros) {
        const QString f = QString::fromUtf8(e.formula);
        EXPECT_EQ(erroDaFormula(f, ident), motivo(f, QString::fromUtf8(e.razao))) << e.formula;
    }
}

TEST(Contabil, SaldosAcompanhamInclusaoAlteracaoEExclusao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO, ANALSINT) VALUES "
                                      "(10, '1.1.01.001', 'D', 'A')"));
    cx->executarDireto(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO, ANALSINT) VALUES "
                                      "(11, '1.1.01.002', 'D', 'A')"));
    cx->iniciarTransacao();
    const auto lanca = [&](int numero, const char *data, int conta, const char *anal, const char *nat,
                           const char *valor) {
        cx->executar(
            QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, DT_LANC, CONTAREDU, "
                           "CONTAANAL, NATUREZA, VALORLANC) VALUES ('01', :N, 1, :D, :C, :A, :NAT, :V)"),
            {{QStringLiteral("N"), std::int64_t(numero)},
             {QStringLiteral("D"),
              QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy"))},
             {QStringLiteral("C"), std::int64_t(conta)},
             {QStringLiteral("A"), QString::fromLatin1(anal)},
             {QStringLiteral("NAT"), QString::fromLatin1(nat)},
             {QStringLiteral("V"), D(valor)}});
    };
    const auto saldoMes = [&](const char *anomes, const char *conta) {
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT SALDO FROM SALDOSCB WHERE CODEMPRESA = '01' AND ANOMES = :M AND "
                           "CONTAANAL = :C"),
            {{QStringLiteral("M"), QString::fromLatin1(anomes)},
             {QStringLiteral("C"), QString::fromLatin1(conta)}});
        return r.vazio() ? D("-999") : r.primeira().decimal(u"SALDO");
    };
    lanca(1, "10/01/2012", 10, "1.1.01.001", "D", "100");
    lanca(2, "15/03/2012", 10, "1.1.01.001", "C", "30");
    EXPECT_EQ(saldoMes("201201", "1.1.01.001"), D("100"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("70"));
    // An entry in February creates its month from January and moves March.
    lanca(3, "05/02/2012", 10, "1.1.01.001", "D", "5");
    EXPECT_EQ(saldoMes("201202", "1.1.01.001"), D("105"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("75"));
    cx->executarDireto(QStringLiteral("UPDATE LANCCTB SET VALORLANC = 50 WHERE NUMEROLANC = 1"));
    EXPECT_EQ(saldoMes("201201", "1.1.01.001"), D("50"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("25"));
    // Moving an entry to another account.
    cx->executarDireto(
        QStringLiteral("UPDATE LANCCTB SET CONTAREDU = 11, CONTAANAL = '1.1.01.002' WHERE NUMEROLANC = 3"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("20"));
    EXPECT_EQ(saldoMes("201202", "1.1.01.002"), D("5"));
    cx->executarDireto(QStringLiteral("DELETE FROM LANCCTB WHERE NUMEROLANC = 2"));
    EXPECT_EQ(saldoMes("201203", "1.1.01.001"), D("50"));

    // Balance at a date: the month before from SALDOSCB plus the entries of the month so far.
    lanca(4, "20/03/2012", 10, "1.1.01.001", "C", "8");
    const auto saldo = [&](const char *conta) {
        return cx
            ->consultar(S("EXECUTE PROCEDURE CALC_SALDO_ATUAL_CONTABIL('01', '01', :C, :P, :D, '201203')"),
                        {{S("C"), QString::fromLatin1(conta)},
                         {S("P"), QDate(2012, 3, 1)},
                         {S("D"), QDate(2012, 3, 25)}})
            .primeira()
            .decimal(u"SALDOATUAL");
    };
    EXPECT_EQ(saldo("1.1.01.001%"), D("42"));
    // The group 1.1.% takes both accounts.
    EXPECT_EQ(saldo("1.1.%"), D("47"));
    EXPECT_NO_THROW(cx->executarDireto(QStringLiteral("EXECUTE PROCEDURE ATUALIZA_SALDOSCB('01', 1, 1, 'D', "
                                                      "'D', '201201', '201201', 'x', 'x', 10, 1, 1, 'I')")));
    const std::int64_t a = FProximoLancamentoCtb(*cx);
    EXPECT_EQ(FProximoLancamentoCtb(*cx), a + 1);
}

namespace {

class ContabilBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<teste::BancoTeste>();
        cx = banco->conectar();
        sessao.MascaraContas = QStringLiteral("#.#.##.###");
        sessao.ContasPorFilialAtivo = false;
        sessao.CodEmpresaAtual = QStringLiteral("01");
        for (const char *v :
             {"(123, '1.1.01.001', '01', 'D', 'D', 'A', 4)", "(124, '1.1.01.002', '02', 'C', 'C', 'A', 4)",
              "(125, '1.1.01.003', '01', 'I', 'I', 'A', 4)", "(12, '1.1.01.###', '01', 'I', 'D', 'S', 3)"})
            cx->executarDireto(
                QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATLANCAMENTOS, "
                               "NATSALDO, ANALSINT, GRAU) VALUES ") +
                QString::fromLatin1(v));
        cx->iniciarTransacao();
    }

    shell::Sessao sessao;
    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(ContabilBanco, ContasDaIntegracao)
{
    for (const char *v :
         {"('CX', '01', 'CR', 123, NULL, NULL)", "('CX', '02', 'CR', 124, NULL, NULL)",
          "('APELIDO', '01', 'AC', NULL, NULL, NULL)", "('CLI', '01', 'AT', NULL, 'QCLIENTE', 'CONTA')",
          "('RUIM', '01', 'XX', 1, NULL, NULL)", "('FORN', '01', 'CR', 200, NULL, NULL)"})
        cx->executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU, "
                                    "TABELA, CAMPO) VALUES ") +
                     QString::fromLatin1(v));
    MensageiroGravador msgs;
    const CampoDoForm form = [](const QString &tabela, const QString &campo) -> std::optional<db::Valor> {
        if (tabela == QLatin1String("QCLIENTE") && campo == QLatin1String("CONTA"))
            return db::Valor(std::int64_t(310));
        return std::nullopt;
    };
    std::vector<Aviso> avisos;
    const auto reduzida = [&](const char *codConta, bool porFilial, const CampoDoForm &f) -> std::int64_t {
        db::Resultado r;
        std::int64_t conta = -7;
        if (!FAbreIntContaCtI(*cx, r, QStringLiteral("02"), QString::fromLatin1(codConta), porFilial))
            return -1;
        return FContaReduzidaIntegracao(r.primeira(), f, porFilial, conta, QStringLiteral("02"), avisos)
                   ? conta
                   : conta * 10;
    };
    EXPECT_EQ(reduzida("CX", true, form), 124);
    EXPECT_EQ(reduzida("FORN", true, form), -1); // no mapping in this branch
    EXPECT_TRUE(avisos.empty());
    // Failures leave the account as it was (-7) and give false (-70).
    EXPECT_EQ(reduzida("APELIDO", false, form), -70);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos.back().texto.contains(QStringLiteral("apelido de conta")));
    EXPECT_EQ(avisos.back().tipo, TipoMensagem::Aviso);
    EXPECT_EQ(reduzida("CLI", false, form), 310);
    EXPECT_EQ(reduzida("CLI", false, {}), -70);
    EXPECT_TRUE(avisos.back().texto.contains(QStringLiteral("apelido de tabela")));
    EXPECT_EQ(reduzida("RUIM", false, form), -70);
    EXPECT_EQ(
        avisos.back().texto,
        QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" não está "
                       "configurado corretamente (AC, AT ou CR)!"));
    EXPECT_EQ(avisos.back().tipo, TipoMensagem::Informacao);
    EXPECT_EQ(avisos.size(), 3u);
    // A row of another branch, searched per branch.
    {
        db::Resultado r;
        ASSERT_TRUE(FAbreIntContaCtI(*cx, r, QStringLiteral("01"), QStringLiteral("CX"), true));
        std::int64_t conta = -7;
        EXPECT_FALSE(FContaReduzidaIntegracao(r.primeira(), form, true, conta, QStringLiteral("02"), avisos));
        EXPECT_EQ(conta, -7);
    }
    // The checks themselves show nothing.
    EXPECT_TRUE(msgs.mensagens().empty());

    // An integration row with its credit and debit mapping codes.
    const auto integ = [&](const char *credito, const char *debito) {
        return cx
            ->consultar(
                QStringLiteral("SELECT CAST(:C AS VARCHAR(20)) AS CREDITO, CAST(:D AS VARCHAR(20)) AS DEBITO "
                               "FROM RDB$DATABASE"),
                {{QStringLiteral("C"), QString::fromLatin1(credito)},
                 {QStringLiteral("D"), QString::fromLatin1(debito)}})
            .primeira();
    };
    std::vector<QString> perguntas;
    std::vector<Aviso> mostrados; // what each pick showed before its list
    std::optional<QString> resposta = QStringLiteral("555");
    std::int64_t credito = 0, debito = 0;
    // As a unit runs it: a pick not made yet stops it, the form picks, and it runs again.
    const auto valida = [&](const db::Linha &linha, bool perguntar) {
        Respostas escolhas;
        for (;;) {
            escolhas.recomeca();
            try {
                return FValidaContasLancamento(*cx, linha, form, QStringLiteral("01"), true, perguntar,
                                               credito, debito, avisos, &escolhas);
            } catch (const ErroPedidoConta &e) {
                const PedidoConta &p = e.pedido();
                perguntas.push_back(p.codEmpresa + p.natLancamentos + QString::number(p.ordem));
                mostrados.insert(mostrados.end(), p.avisos.begin(), p.avisos.end());
                escolhas.escolhe(p.chave(), resposta);
            }
        }
    };
    avisos.clear();
    EXPECT_TRUE(valida(integ("CX", "CLI"), true));
    EXPECT_EQ(credito, 123);
    EXPECT_EQ(debito, 310);
    EXPECT_TRUE(perguntas.empty());

    msgs.limpa();
    EXPECT_FALSE(valida(integ("NADA", "NADA"), false));
    EXPECT_TRUE(perguntas.empty());
    // Asked debit first, then credit.
    EXPECT_TRUE(valida(integ("NADA", "NADA"), true));
    EXPECT_EQ(debito, 555);
    EXPECT_EQ(credito, 555);
    EXPECT_EQ(perguntas, (std::vector<QString>{QStringLiteral("01D0"), QStringLiteral("01C2")}));
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[0].texto,
              QStringLiteral("Favor informar a conta contábil de débito para este lançamento."));
    EXPECT_EQ(mostrados[1].texto,
              QStringLiteral("Favor informar a conta contábil de crédito para este lançamento."));
    EXPECT_EQ(mostrados[0].tipo, TipoMensagem::Informacao);
    EXPECT_TRUE(msgs.mensagens().empty());
    // A cancelled question ends it.
    perguntas.clear();
    resposta.reset();
    EXPECT_FALSE(valida(integ("CX", "NADA"), true));
    EXPECT_EQ(perguntas.size(), 1u);
}

TEST_F(ContabilBanco, PeriodoContabilDaFilial)
{
    cx->executar(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('01', "
                       "'2025-03-01', '2025-03-31') MATCHING (CODEMPRESA)"));
    cx->executar(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('02', "
                       "NULL, NULL) MATCHING (CODEMPRESA)"));
    MensageiroGravador msgs;
    const QString texto = QStringLiteral("Data de faturamento fora do período contábil.");
    struct Caso
    {
        const char *empresa;
        QDate data;
        bool dentro;
    };
    for (const Caso &c : {Caso{"01", QDate(2025, 3, 1), true}, Caso{"01", QDate(2025, 3, 31), true},
                          Caso{"01", QDate(2025, 2, 28), false}, Caso{"01", QDate(2025, 4, 1), false},
                          Caso{"01", QDate(), false}, Caso{"02", QDate(2025, 3, 10), false},
                          Caso{"77", QDate(2025, 3, 10), true}}) {
        const Recusa r = FDataNoPeriodoContabil(*cx, QString::fromLatin1(c.empresa), c.data, texto);
        EXPECT_EQ(r.aceita(), c.dentro) << c.empresa << c.data.toString().toStdString();
        EXPECT_EQ(r.texto, c.dentro ? QString() : texto);
        if (!c.dentro) {
            EXPECT_EQ(r.tipo, TipoMensagem::Informacao);
        }
    }
    EXPECT_TRUE(msgs.mensagens().empty());
}

TEST_F(ContabilBanco, AtualizaSaldoPassaOsLadosDaOperacao)
{
    // A recording body in place of the empty one: what the routine passes.
    cx->confirmarTransacao();
    cx->executarDireto(QStringLiteral(
        "CREATE TABLE T_ATUALIZA (CODEMPRESA VARCHAR(2), NUMEROLANC INTEGER, SEQUENCIA INTEGER, OLDNAT "
        "VARCHAR(1), "
        "NEWNAT VARCHAR(1), OLDAM VARCHAR(6), NEWAM VARCHAR(6), OLDCONTA VARCHAR(20), NEWCONTA VARCHAR(20), "
        "CONTAREDU INTEGER, OLDVALOR DOUBLE PRECISION, NEWVALOR DOUBLE PRECISION, OPERACAO VARCHAR(1))"));
    cx->executarDireto(QStringLiteral(
        "CREATE OR ALTER PROCEDURE ATUALIZA_SALDOSCB (CODEMPRESA VARCHAR(2), NUMEROLANC INTEGER, SEQUENCIA "
        "INTEGER, OLDNATUREZA VARCHAR(1), NEWNATUREZA VARCHAR(1), OLDANOMES VARCHAR(6), NEWANOMES "
        "VARCHAR(6), "
        "OLDCONTAANAL VARCHAR(20), NEWCONTAANAL VARCHAR(20), CONTAREDU INTEGER, OLDVALORLANC DOUBLE "
        "PRECISION, "
        "NEWVALORLANC DOUBLE PRECISION, OPERACAO VARCHAR(1)) AS BEGIN INSERT INTO T_ATUALIZA VALUES "
        "(:CODEMPRESA, "
        ":NUMEROLANC, :SEQUENCIA, :OLDNATUREZA, :NEWNATUREZA, :OLDANOMES, :NEWANOMES, :OLDCONTAANAL, "
        ":NEWCONTAANAL, :CONTAREDU, :OLDVALORLANC, :NEWVALORLANC, :OPERACAO); END"));
    cx->iniciarTransacao();
    const LancamentoCtb antigo{QStringLiteral("01"), 7,        2,
                               QDate(2025, 2, 10),   123,      QStringLiteral("1.1.01.001"),
                               QStringLiteral("D"),  D("10.5")};
    const LancamentoCtb novo{QStringLiteral("02"), 7,      2,
                             QDate(2025, 3, 5),    124,    QStringLiteral("1.1.01.002"),
                             QStringLiteral("C"),  D("20")};
    const auto ultima = [&]() {
        const db::Resultado r = cx->consultar(QStringLiteral(
            "SELECT CODEMPRESA || '|' || NUMEROLANC || '|' || SEQUENCIA || '|' || COALESCE(OLDNAT, '') || "
            "'|' || "
            "COALESCE(NEWNAT, '') || '|' || COALESCE(OLDAM, '') || '|' || COALESCE(NEWAM, '') || '|' || "
            "COALESCE(OLDCONTA, '') || '|' || COALESCE(NEWCONTA, '') || '|' || CONTAREDU || '|' || "
            "CAST(OLDVALOR AS NUMERIC(18,2)) || '|' || CAST(NEWVALOR AS NUMERIC(18,2)) || '|' || OPERACAO AS "
            "T "
            "FROM T_ATUALIZA"));
        cx->executar(QStringLiteral("DELETE FROM T_ATUALIZA"));
        return r.quantidade() == 1 ? r.primeira().texto(u"T") : QStringLiteral("?");
    };
    PAtualizaSaldoContabil(*cx, QStringLiteral("I"), {}, novo);
    EXPECT_EQ(ultima(), QStringLiteral("02|7|2||C||202503||1.1.01.002|124|0.00|20.00|I"));
    PAtualizaSaldoContabil(*cx, QStringLiteral("A"), antigo, novo);
    EXPECT_EQ(ultima(), QStringLiteral("02|7|2|D|C|202502|202503|1.1.01.001|1.1.01.002|124|10.50|20.00|A"));
    PAtualizaSaldoContabil(*cx, QStringLiteral("E"), antigo, {});
    EXPECT_EQ(ultima(), QStringLiteral("01|7|2|D||202502||1.1.01.001||123|10.50|0.00|E"));
    EXPECT_THROW(PAtualizaSaldoContabil(*cx, QStringLiteral("X"), antigo, novo), ErroNegocio);
    EXPECT_EQ(ultima(), QStringLiteral("?"));
    // Without the caller's transaction each month would be written on its own: refused.
    cx->confirmarTransacao();
    EXPECT_THROW(PAtualizaSaldoContabil(*cx, QStringLiteral("I"), {}, novo), db::ErroUso);
    cx->iniciarTransacao();
    EXPECT_EQ(ultima(), QStringLiteral("?"));
}
