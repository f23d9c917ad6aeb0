#include "shell/db/Medidas.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/EsperaContada.h"
#include "tests/support/LeiturasTabela.h"
#include "tests/support/Valores.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace shell;
using teste::BancoTeste;

namespace {

class MvGeralTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>();
        cx = banco->conectar();
        sessao.DataMovAtual = QStringLiteral("10/03/2025");
        cx->executarDireto(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'Óleo 1L', 'UN')"));
        cx->executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                          "VALUES ('000001', '01', '0000', 0)"));
        cx->iniciarTransacao();
    }

    MovimentoEstoque mov(const QString &tipo, const QString &doc, const char *quant, const char *custo,
                         const QString &data = QStringLiteral("10/03/2025"),
                         const QString &op = QStringLiteral("I"))
    {
        MovimentoEstoque m;
        m.codEmpresa = QStringLiteral("01");
        m.codProd = QStringLiteral("000001");
        m.codGrade = QStringLiteral("0000");
        m.dtMovimento = data;
        m.tipoAgente = QStringLiteral("F");
        m.codigoAgente = QStringLiteral("00000001");
        m.tipoMov = tipo;
        m.documento = doc;
        m.quantidade = D(quant);
        m.precoCusto = D(custo);
        m.turno = QStringLiteral("1");
        m.operacao = op;
        return m;
    }

    Decimal estoque()
    {
        return cx
            ->consultar(
                QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000001' AND CODEMPRESA = '01' "
                               "AND CODGRADE = '0000'"))
            .primeira()
            .decimal(u"ESTOQUE");
    }
    Decimal precoMedio()
    {
        return cx
            ->consultar(QStringLiteral(
                "SELECT PRECOMEDIO FROM COMPPROD WHERE CODPROD = '000001' AND CODEMPRESA = '01' "
                "AND CODGRADE = '0000'"))
            .primeira()
            .decimal(u"PRECOMEDIO");
    }
    int linhas()
    {
        return int(
            cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL")).primeira().inteiro(u"N"));
    }

    // The text a refused write throws (empty when it wrote); the writer itself never shows a box.
    QString recusa(const MovimentoEstoque &m)
    {
        try {
            FGrava_MvGeral(*cx, sessao, m);
        } catch (const ErroNegocio &e) {
            EXPECT_TRUE(msg.textos().isEmpty()) << msg.textos().join(QLatin1Char('|')).toStdString();
            return e.texto();
        }
        return {};
    }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
    Sessao sessao;
    MensageiroGravador msg;
};

} // namespace

TEST_F(MvGeralTest, OperacaoInvalidaNaoExecutaNada)
{
    for (const QString &op : {QStringLiteral("X"), QString()})
        EXPECT_EQ(recusa(mov(QStringLiteral("01"), QStringLiteral("1"), "1", "1",
                             QStringLiteral("10/03/2025"), op)),
                  QStringLiteral("Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"));
    EXPECT_EQ(linhas(), 0);
}

TEST_F(MvGeralTest, DataInvalidaDizOVerbo)
{
    EXPECT_EQ(recusa(mov(QStringLiteral("01"), QStringLiteral("1"), "1", "1", QStringLiteral("31/02/2012"),
                         QStringLiteral("E"))),
              QStringLiteral("Erro ao tentar excluir na MvGeral: \"A data do movimento é inválida!\""));
}

// Only the years a station can mean reach the procedure: the engine's far years came back as its
// range error with the procedure's stack, an empty date never was one.
TEST_F(MvGeralTest, DatasForaDoIntervaloRecusadasAntesDeGravar)
{
    const struct
    {
        const char *data;
        bool grava;
    } casos[] = {
        {"01/01/0001", false}, {"31/12/9999", false}, {"", false},          {"  /  /    ", false},
        {"31/12/1899", false}, {"01/01/2100", false}, {"01/01/1900", true}, {"31/12/2099", true},
    };
    int gravadas = 0;
    for (const auto &c : casos) {
        const QString texto =
            recusa(mov(QStringLiteral("01"), QStringLiteral("D") + QString::number(gravadas), "1", "1",
                       QString::fromLatin1(c.data)));
        if (c.grava) {
            EXPECT_EQ(texto, QString()) << c.data << texto.toStdString();
            ++gravadas;
        } else {
            EXPECT_EQ(texto, QStringLiteral(
                                 "Erro ao tentar incluir na MvGeral: \"A data do movimento é inválida!\""))
                << c.data;
        }
    }
    EXPECT_EQ(linhas(), gravadas);
}

// The stock document refuses a negative quantity, and so does the writer, for any caller: the type
// of movement, not the sign, says which way the stock goes.
TEST_F(MvGeralTest, QuantidadeNegativaRecusada)
{
    for (const char *quantidade : {"-5", "-0.0001"})
        EXPECT_EQ(
            recusa(mov(QStringLiteral("01"), QStringLiteral("N1"), quantidade, "1")),
            QStringLiteral("Erro ao tentar incluir na MvGeral: \"A quantidade do movimento não pode ser "
                           "negativa!\""));
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(estoque(), D("0"));
    EXPECT_EQ(recusa(mov(QStringLiteral("01"), QStringLiteral("N1"), "0", "1")), QString());
}

// Quantities and prices reach the ledger exact: through a double 99999999999999 came back as
// 99999999999999.0016. One past the columns' fourteen digits is refused naming the field, before
// the engine or the decimal type would answer in their own words.
TEST_F(MvGeralTest, QuantidadesEPrecosExatosAteOLimiteDaColuna)
{
    MovimentoEstoque m = mov(QStringLiteral("01"), QStringLiteral("G1"), "99999999999999", "0.0001");
    m.precoVenda = D("99999999999999.9999");
    m.precoEntrada = D("12345678901.2345");
    EXPECT_EQ(recusa(m), QString());
    const db::Linha l =
        cx->consultar(QStringLiteral("SELECT QUANTIDADE, PRECOCUSTO, PRECOVENDA, PRECOENTRADA FROM MVGERAL"))
            .primeira();
    EXPECT_EQ(l.decimal(u"QUANTIDADE"), D("99999999999999"));
    EXPECT_EQ(l.decimal(u"PRECOCUSTO"), D("0.0001"));
    EXPECT_EQ(l.decimal(u"PRECOVENDA"), D("99999999999999.9999"));
    EXPECT_EQ(l.decimal(u"PRECOENTRADA"), D("12345678901.2345"));
    EXPECT_EQ(estoque(), D("99999999999999"));

    const auto campo = [this](const char *quantidade, const char *custo, const char *venda) {
        MovimentoEstoque m = mov(QStringLiteral("01"), QStringLiteral("G2"), quantidade, custo);
        m.precoVenda = D(venda);
        return recusa(m);
    };
    const struct
    {
        const char *quantidade, *custo, *venda, *campo;
    } casos[] = {
        {"100000000000000", "1", "1", "Quantidade"},
        {"1000000000000000000", "1", "1", "Quantidade"},
        {"1", "100000000000000", "1", "Preço de custo"},
        {"1", "1", "-100000000000000", "Preço de venda"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(campo(c.quantidade, c.custo, c.venda),
                  QStringLiteral("Erro ao tentar incluir na MvGeral: \"") + QString::fromUtf8(c.campo) +
                      QStringLiteral(" maior que o campo permite (99.999.999.999.999,9999)!\""))
            << c.campo;
    EXPECT_EQ(linhas(), 1);
}

TEST_F(MvGeralTest, IncluiAlteraExcluiComSaldosEPrecoMedio)
{
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF2"), "10", "7")));
    EXPECT_EQ(estoque(), D("20"));
    EXPECT_EQ(precoMedio(), D("6"));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("55"), QStringLiteral("PED1"), "5", "0")));
    EXPECT_EQ(estoque(), D("15"));
    EXPECT_EQ(precoMedio(), D("6"));
    // An earlier entry moves the balances of every later row.
    ASSERT_NO_THROW(FGrava_MvGeral(
        *cx, sessao,
        mov(QStringLiteral("01"), QStringLiteral("NF0"), "20", "3", QStringLiteral("01/03/2025"))));
    EXPECT_EQ(estoque(), D("35"));
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT DOCUMENTO, SEQUENCIA, ESTOQANT, PRECMEDANT, PRECOMEDIO FROM "
                                     "MVGERAL ORDER BY DT_MOVIMENTO, SEQUENCIA"));
    ASSERT_EQ(r.quantidade(), 4);
    EXPECT_EQ(r[0].texto(u"DOCUMENTO"), QStringLiteral("NF0"));
    EXPECT_EQ(r[1].decimal(u"ESTOQANT"), D("20"));
    EXPECT_EQ(r[1].decimal(u"PRECOMEDIO"), D("3.6667")); // (20 x 3 + 10 x 5) / 30
    EXPECT_EQ(r[3].texto(u"DOCUMENTO"), QStringLiteral("PED1"));
    EXPECT_EQ(r[3].inteiro(u"SEQUENCIA"), 3);
    EXPECT_EQ(r[3].decimal(u"ESTOQANT"), D("40"));

    // "I" on an existing key adds; "A" replaces; "E" subtracts a part, then removes.
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("55"), QStringLiteral("PED1"), "2", "0")));
    EXPECT_EQ(estoque(), D("33"));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                   mov(QStringLiteral("55"), QStringLiteral("PED1"), "1", "0",
                                       QStringLiteral("10/03/2025"), QStringLiteral("A"))));
    EXPECT_EQ(estoque(), D("39"));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                   mov(QStringLiteral("01"), QStringLiteral("NF0"), "5", "3",
                                       QStringLiteral("01/03/2025"), QStringLiteral("E"))));
    EXPECT_EQ(estoque(), D("34"));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                   mov(QStringLiteral("01"), QStringLiteral("NF0"), "0", "3",
                                       QStringLiteral("01/03/2025"), QStringLiteral("E"))));
    EXPECT_EQ(estoque(), D("19"));
    EXPECT_EQ(linhas(), 3);
    EXPECT_TRUE(msg.textos().isEmpty());
}

TEST_F(MvGeralTest, MovimentoInexistenteEProdutoInexistenteComConselho)
{
    const QString t = recusa(mov(QStringLiteral("05"), QStringLiteral("X"), "1", "1",
                                 QStringLiteral("10/03/2025"), QStringLiteral("A")));
    EXPECT_TRUE(
        t.startsWith(QStringLiteral("Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:\r")));
    EXPECT_EQ(FTraduzErroEstoque(t), QStringLiteral("Movimento não localizado na MvGeral."));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\rExclua o produto e inclua novamente!")));

    for (const QString &tipo : {QStringLiteral("50"), QStringLiteral("51")}) {
        MovimentoEstoque m = mov(tipo, QStringLiteral("X"), "1", "1");
        m.codProd = QStringLiteral("999999");
        const QString r = recusa(m);
        EXPECT_TRUE(r.startsWith(
            QStringLiteral("Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r")));
        EXPECT_EQ(FTraduzErroEstoque(r), QStringLiteral("Código de Produto não cadastrado."));
        EXPECT_TRUE(r.endsWith(QStringLiteral("\rCancele o faturamento e fature novamente o pedido!")));
    }
}

TEST_F(MvGeralTest, EspelhoDoEstoqueNaoDependeDoLocal)
{
    ASSERT_NO_THROW(
        FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "12.5", "5")));
    const QByteArray texto = textoEspelhoEstoque(QStringLiteral("000001"), QStringLiteral("Óleo 1L"),
                                                 D("12.5"), QStringLiteral("10/03/2025"));
    EXPECT_EQ(texto,
              QByteArray(QByteArray(44, '-') + "\r\nCodigo Mercadoria: 000001\r\nDescricao Mercadoria: "
                                               "\xd3leo 1L\r\nQuantidade Estoque: 12,500\r\n"
                                               "Data Estoque: 10/03/2025\r\n"));
    const QString md5 = FMD5Espelho(texto);
    EXPECT_EQ(md5.size(), 32);
    EXPECT_EQ(md5, md5.toUpper());
    const auto gravado = [&] {
        return cx->consultar(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = '000001'"))
            .primeira()
            .texto(u"ESPELHOESTOQUE");
    };
    EXPECT_EQ(gravado(), md5);
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PAtualizaEspelhoEstoque(*cx, sessao, QStringLiteral("000001"), QStringLiteral("0000"),
                            QStringLiteral("01"));
    QLocale::setDefault(antes);
    EXPECT_EQ(gravado(), md5);
}

// A write held by another connection's lock waits for it; the commit shows as a conflict that
// reaches the unit of work instead of being retried alone, and the unit's second run writes after
// the other's row.
TEST_F(MvGeralTest, EsperaOutraConexaoEGravaDepoisDoCommit)
{
    cx->confirmarTransacao();
    auto outra = banco->conectar();
    outra->iniciarTransacao();
    ASSERT_NO_THROW(
        FGrava_MvGeral(*outra, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));

    teste::EsperaContada esp;
    std::atomic<int> execucoes{0};
    bool ok = false;
    std::thread t([&] {
        PExecutaUnidade(
            *cx,
            [&] {
                ++execucoes;
                FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("55"), QStringLiteral("PED1"), "4", "0"));
                ok = true;
            },
            &esp);
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(*banco, QStringLiteral("PGRAVA_MVGERAL")));
    outra->confirmarTransacao();
    t.join();
    EXPECT_TRUE(ok) << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(esp.falhas, 1);
    EXPECT_EQ(execucoes, 2);
    EXPECT_TRUE(msg.textos().isEmpty()) << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(estoque(), D("6"));
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT SEQUENCIA, ESTOQANT FROM MVGERAL WHERE DOCUMENTO = 'PED1'"));
    EXPECT_EQ(r.primeira().inteiro(u"SEQUENCIA"), 2);
    EXPECT_EQ(r.primeira().decimal(u"ESTOQANT"), D("10"));
}

// The grades of several movements are locked in one order whatever the order given, the moved
// substitute in place of the product that names it: another transaction then waits on the first
// grade of that order.
TEST_F(MvGeralTest, TravaGradesEmOrdem)
{
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'Filtro', 'UN')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, CODPRODBAIXA, "
                       "FATORCONVBAIXA, MULTDIVBAIXA) VALUES ('000003', 'Caixa', 'CX', '000002', "
                       "1, 'M')"));
    cx->executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                      "VALUES ('000002', '01', '0000', 0)"));
    cx->confirmarTransacao();
    MovimentoEstoque segundo = mov(QStringLiteral("55"), QStringLiteral("D"), "1", "0");
    segundo.codProd = QStringLiteral("000003");
    segundo.baixarOutroProduto = QStringLiteral("S");
    cx->iniciarTransacao();
    PTravaGradesEmOrdem(*cx, {segundo, mov(QStringLiteral("01"), QStringLiteral("D"), "1", "0")});
    const auto travada = [&](const char *prod) {
        db::Conexao::Parametros p = banco->parametros();
        p.esperaBloqueioSegundos = 1;
        auto outra = std::make_unique<db::Conexao>();
        outra->conectar(p);
        outra->iniciarTransacao();
        try {
            outra->executar(QStringLiteral("UPDATE COMPPROD SET ESTOQUE = ESTOQUE WHERE CODPROD = :P"),
                            {{QStringLiteral("P"), QString::fromLatin1(prod)}});
            outra->desfazerTransacao();
            return false;
        } catch (const db::ErroDeadlock &) {
            outra->desfazerTransacao();
            return true;
        }
    };
    // A held row shows as the lock timeout.
    EXPECT_TRUE(travada("000001"));
    EXPECT_TRUE(travada("000002"));
    cx->desfazerTransacao();
    EXPECT_FALSE(travada("000001"));
    cx->iniciarTransacao();
}

// Forty grades, more than one block takes at once: every one held by the transaction (the first,
// the first of the second block and the last), a grade not among them free, and the last one
// written under the lock as the ledger has it.
TEST_F(MvGeralTest, TravaMuitasGradesDeUmaVez)
{
    std::vector<MovimentoEstoque> movimentos;
    for (int k = 0; k < 40; ++k) {
        const QString cod = QStringLiteral("%1").arg(101 + k, 6, 10, QLatin1Char('0'));
        cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:P, :P, "
                                    "'UN')"),
                     {{QStringLiteral("P"), cod}});
        cx->executar(
            QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, "
                           "'01', '0000', :E)"),
            {{QStringLiteral("P"), cod}, {QStringLiteral("E"), std::int64_t(k)}});
        MovimentoEstoque m = mov(QStringLiteral("55"), QStringLiteral("MUITAS"), "1", "0");
        m.codProd = cod;
        movimentos.push_back(m);
    }
    cx->confirmarTransacao();
    cx->iniciarTransacao();
    PTravaGradesEmOrdem(*cx, movimentos);
    const auto travada = [&](const char *prod) {
        db::Conexao::Parametros p = banco->parametros();
        p.esperaBloqueioSegundos = 1;
        auto outra = std::make_unique<db::Conexao>();
        outra->conectar(p);
        outra->iniciarTransacao();
        try {
            outra->executar(QStringLiteral("UPDATE COMPPROD SET ESTOQUE = ESTOQUE WHERE CODPROD = :P"),
                            {{QStringLiteral("P"), QString::fromLatin1(prod)}});
            outra->desfazerTransacao();
            return false;
        } catch (const db::ErroDeadlock &) {
            outra->desfazerTransacao();
            return true;
        }
    };
    for (const char *prod : {"000101", "000133", "000140"})
        EXPECT_TRUE(travada(prod)) << prod;
    EXPECT_FALSE(travada("000001"));
    FGrava_MvGeral(*cx, sessao, movimentos.back());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000140'"))
                  .primeira()
                  .decimal(u"ESTOQUE"),
              D("-1"));
    cx->desfazerTransacao();
    EXPECT_FALSE(travada("000140"));
    cx->iniciarTransacao();
}

// The stock row is written once per ledger row: the lock of a grade the transaction holds already
// (taken up front, or by an earlier row of the same grade) writes nothing, and the row stays held
// for another connection until the end. Before, each row locked it again.
TEST_F(MvGeralTest, GradeJaTravadaEscritaUmaVezPorLinha)
{
    cx->confirmarTransacao();
    cx->executarDireto(QStringLiteral(
        "CREATE TRIGGER TESTE_CONTA_COMPPROD FOR COMPPROD AFTER UPDATE AS DECLARE X INTEGER; BEGIN "
        "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'N', COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', "
        "'N') AS INTEGER), 0) + 1); END"));
    struct Caso
    {
        bool travaAntes;
        int linhas, esperadas;
    };
    // The lock, then one write per ledger row; the mirror goes with the balances, but for the first
    // row of a grade the connection has not seen locked: that one writes it apart.
    const Caso casos[] = {{false, 1, 3}, {false, 3, 5}, {true, 1, 2}, {true, 3, 4}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << "trava antes " << caso.travaAntes << ", " << caso.linhas << " linhas");
        // A connection of its own: what an earlier case rolled back is not foreseen from.
        const std::unique_ptr<db::Conexao> c = banco->conectar();
        c->iniciarTransacao();
        if (caso.travaAntes)
            PTravaGrades(*c, {{QStringLiteral("000001"), QStringLiteral("0000"), QStringLiteral("01")}});
        for (int k = 0; k < caso.linhas; ++k)
            FGrava_MvGeral(*c, sessao, mov(QStringLiteral("55"), QStringLiteral("PED%1").arg(k), "1", "0"));
        EXPECT_EQ(c->consultar(QStringLiteral("SELECT COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', "
                                              "'N') AS INTEGER), 0) AS N FROM RDB$DATABASE"))
                      .primeira()
                      .inteiro(u"N"),
                  caso.esperadas);
        EXPECT_EQ(c->consultar(QStringLiteral("SELECT ESTOQUE FROM COMPPROD")).primeira().decimal(u"ESTOQUE"),
                  Decimal(-caso.linhas));
        db::Conexao::Parametros p = banco->parametros();
        p.esperaBloqueioSegundos = 1;
        db::Conexao outra;
        outra.conectar(p);
        outra.iniciarTransacao();
        EXPECT_THROW(outra.executar(QStringLiteral("UPDATE COMPPROD SET ESTOQUE = ESTOQUE WHERE CODPROD = "
                                                   "'000001'")),
                     db::ErroDeadlock);
        outra.desfazerTransacao();
        c->desfazerTransacao();
    }
    cx->iniciarTransacao();
}

// A grade whose holder commits while the lock is waited for is taken at once: the unit runs once,
// not again from its start, and the movement reads the stock the holder left.
TEST_F(MvGeralTest, TravaEsperaOCommitSemRefazerAUnidade)
{
    cx->confirmarTransacao();
    auto outra = banco->conectar();
    outra->iniciarTransacao();
    ASSERT_NO_THROW(
        FGrava_MvGeral(*outra, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));

    teste::EsperaContada esp;
    std::atomic<int> execucoes{0};
    std::thread t([&] {
        PExecutaUnidade(
            *cx,
            [&] {
                ++execucoes;
                const MovimentoEstoque m = mov(QStringLiteral("55"), QStringLiteral("PED1"), "4", "0");
                PTravaGradesEmOrdem(*cx, {m});
                FGrava_MvGeral(*cx, sessao, m);
            },
            &esp);
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(*banco, QStringLiteral("PTRAVA_COMPPROD")));
    outra->confirmarTransacao();
    t.join();
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(esp.falhas, 0);
    EXPECT_EQ(estoque(), D("6"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ESTOQANT FROM MVGERAL WHERE DOCUMENTO = 'PED1'"))
                  .primeira()
                  .decimal(u"ESTOQANT"),
              D("10"));
}

// A holder's commit ends a lock's wait in a conflict the server takes up again itself: one grade
// or several, the lock costs the round trips of one nobody held, and the stock read with it is the
// holder's.
TEST_F(MvGeralTest, TravaEsperaOCommitNoMesmoPedido)
{
    for (const char *prod : {"000002", "000003"})
        cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:P, :P, "
                                    "'UN')"),
                     {{QStringLiteral("P"), QString::fromLatin1(prod)}});
    cx->confirmarTransacao();
    for (const int quantas : {1, 3}) {
        SCOPED_TRACE(quantas);
        std::vector<GradeATravar> grades;
        for (const char *prod : {"000001", "000002", "000003"})
            if (int(grades.size()) < quantas)
                grades.push_back({QString::fromLatin1(prod), QStringLiteral("0000"), QStringLiteral("01")});
        // The statements prepared beforehand; the round trips of a lock nobody holds.
        std::uint64_t semEspera = 0;
        for (int vez = 0; vez < 2; ++vez) {
            cx->iniciarTransacao();
            const std::uint64_t antes = db::idasEVoltas(*cx);
            PTravaGrades(*cx, grades);
            semEspera = db::idasEVoltas(*cx) - antes;
            cx->desfazerTransacao();
        }

        auto outra = banco->conectar();
        outra->iniciarTransacao();
        MovimentoEstoque m = mov(QStringLiteral("01"), QStringLiteral("NF%1").arg(quantas), "10", "5");
        m.codProd = grades.back().codProd;
        ASSERT_NO_THROW(FGrava_MvGeral(*outra, sessao, m));
        std::uint64_t idas = 0;
        std::thread t([&] {
            cx->iniciarTransacao();
            const std::uint64_t antes = db::idasEVoltas(*cx);
            PTravaGrades(*cx, grades);
            idas = db::idasEVoltas(*cx) - antes;
        });
        EXPECT_TRUE(teste::FOutraConexaoEspera(*banco, QStringLiteral("PTRAVA_COMPPROD")));
        outra->confirmarTransacao();
        t.join();
        EXPECT_EQ(idas, semEspera);
        MovimentoEstoque venda = mov(QStringLiteral("55"), QStringLiteral("PED%1").arg(quantas), "4", "0");
        venda.codProd = m.codProd;
        FGrava_MvGeral(*cx, sessao, venda);
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ESTOQANT FROM MVGERAL WHERE DOCUMENTO = :D"),
                                {{QStringLiteral("D"), QStringLiteral("PED%1").arg(quantas)}})
                      .primeira()
                      .decimal(u"ESTOQANT"),
                  D("10"));
        cx->confirmarTransacao();
    }
}

TEST_F(MvGeralTest, GatilhosAtivosENumeracao)
{
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
                                           "('MVGERAL_AD0','MVGERAL_AI0','MVGERAL_AU0','MVGERAL_BI0') "
                                           "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"))
                  .primeira()
                  .inteiro(u"N"),
              4);
    for (const char *p : {"PGERANUMORD", "P_CONTROLEENCERRANTE", "PCONTROLETURNO", "PNUMORDTURNO",
                          "GETCODPEDIDO", "P_GERACUPOM"}) {
        const QString sql = QStringLiteral("EXECUTE PROCEDURE %1").arg(QLatin1String(p));
        const qint64 a = cx->consultar(sql).primeira().texto(u"NUM").toLongLong();
        const qint64 b = cx->consultar(sql).primeira().texto(u"NUM").toLongLong();
        EXPECT_GT(b, a) << p;
    }
}

TEST_F(MvGeralTest, EstoqueAnterior)
{
    EstoqueAnterior v{D("1"), D("2"), D("3")};
    PEstoqueAnterior(*cx, QStringLiteral("01"), QStringLiteral("000001"), QString(),
                     QStringLiteral("10/03/2025"), v);
    EXPECT_EQ(v.estoque, D("2"));
    PEstoqueAnterior(*cx, QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0000"),
                     QStringLiteral("10/03/2025"), v);
    EXPECT_EQ(v.estoque, D("0"));
    EXPECT_EQ(v.precoMedio, D("0"));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));
    ASSERT_NO_THROW(FGrava_MvGeral(
        *cx, sessao,
        mov(QStringLiteral("55"), QStringLiteral("PED1"), "3", "5", QStringLiteral("12/03/2025"))));
    PEstoqueAnterior(*cx, QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0000"),
                     QStringLiteral("11/03/2025"), v);
    EXPECT_EQ(v.estoque, D("10"));
    EXPECT_EQ(v.precoMedio, D("5"));
    PEstoqueAnterior(*cx, QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0000"),
                     QStringLiteral("12/03/2025"), v);
    EXPECT_EQ(v.estoque, D("7"));
}

TEST_F(MvGeralTest, TotalPedidoAliquotaEFracionado)
{
    cx->executarDireto(QStringLiteral("DELETE FROM PARAFAT"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PARAFAT (DECIMAISPRECOSPRODUTO, CONTROLAPRODUTOFRACIONADO) VALUES (0, 'S')"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
        "PRECOUNIT, "
        "DESCONTOVLR) VALUES ('01', '51', '00000001', '00000001', '000001', '0000', 3, 1.333333, 0)"));
    TotalPedidoArgs a;
    a.codEmpresa = QStringLiteral("01");
    a.tipoPedido = QStringLiteral("51");
    a.codPedido = QStringLiteral("00000001");
    a.frete = D("10");
    a.seguro = D("1");
    a.tipoFrete = QStringLiteral("1");
    // 5 decimals: 3 x 1.3333 (the column keeps four) = 3.9999, freight left out.
    EXPECT_EQ(FTotalPedido(*cx, a), D("4.9999"));
    a.tipoFrete = QStringLiteral("2");
    EXPECT_EQ(FTotalPedido(*cx, a), D("14.9999"));

    EXPECT_EQ(FAliquotaICMSEstado(*cx, QStringLiteral("XX")), D("18"));
    cx->executarDireto(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 12)"));
    cx->executarDireto(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 0)"));
    EXPECT_EQ(FAliquotaICMSEstado(*cx, QStringLiteral("MG")), D("12"));
    EXPECT_EQ(FAliquotaICMSEstado(*cx, QStringLiteral("SP")), D("18"));

    EXPECT_TRUE(FValidaFracionado(*cx, QStringLiteral("000001"), QStringLiteral("1.000")).aceita());
    const Recusa fracao = FValidaFracionado(*cx, QStringLiteral("000001"), QStringLiteral("1,5"));
    EXPECT_EQ(fracao.texto, QStringLiteral("Esse produto não pode ser fracionado."));
    EXPECT_TRUE(msg.textos().isEmpty());
    EXPECT_FALSE(
        FValidaFracionado(*cx, QStringLiteral("000001"), QStringLiteral("2.5")).aceita()); // 25 before
    cx->executarDireto(QStringLiteral("INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000009', 'S')"));
    cx->executarDireto(QStringLiteral("UPDATE PRODUTO SET CODPRODBAIXA = '000009' WHERE CODPROD = '000001'"));
    EXPECT_TRUE(FValidaFracionado(*cx, QStringLiteral("000001"), QStringLiteral("1,5")).aceita());
}

TEST(ValoresItem, IpiEIcms)
{
    // (2 x 10 x 1.1 - 2 x 1) x 0.9 = 18
    EXPECT_EQ(FValorItemIPI(D("2"), D("10"), D("1"), D("10"), D("10")), D("18"));
    // base 2 x 9 = 18, plus IPI 2 x 10 x 0.1 = 2 for type "1"; 20 x 100% x 18% = 3.6
    EXPECT_EQ(
        FValorICMSItem(QStringLiteral("1"), D("2"), D("10"), D("1"), D("0"), D("10"), D("18"), D("100")),
        D("3.6"));
    EXPECT_EQ(
        FValorICMSItem(QStringLiteral("0"), D("2"), D("10"), D("1"), D("0"), D("10"), D("18"), D("100")),
        D("3.24"));
}

// PCONV_BAIXA_QUANT_PRECO_DESC through FConverteQuantidade.
TEST_F(MvGeralTest, ConversaoDeUnidadesPerdaESubstituto)
{
    for (const char *sql : {
             "INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, PERCPERDA) VALUES ('000002', 'KG', 10)",
             "INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) "
             "VALUES ('000003', 'UN', '000004', 2, 'M')",
             "INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000004', 'KG')",
             "INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, TIPOPROD) VALUES ('000005', 'UN', 'S')",
             "INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) VALUES ('000006', "
             "'UN', 5, 'D')",
             "INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('000001', 'CX', "
             "12, 'M')",
             "INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('000001', 'ML', "
             "1000, 'D')",
             "INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('DZ', 12, 'M')",
         })
        cx->executarDireto(QString::fromLatin1(sql));

    struct Caso
    {
        const char *nome, *prod, *unid, *tipo, *conv, *baixa;
        const char *q, *p, *d;
        const char *sProd, *sQ, *sP, *sD, *sUnid;
    };
    const Caso casos[] = {
        {"entrada, fator do PRODUNID multiplica", "000001", "CX", "01", "S", "N", "2", "24", "12", "000001",
         "24", "2", "1", "CX"},
        {"saída, fator do PRODUNID divide", "000001", "ML", "55", "S", "N", "500", "0.01", "0", "000001",
         "0.5", "10", "0", "ML"},
        {"sem PRODUNID, fator do UNIDADES", "000001", "DZ", "55", "S", "N", "1", "12", "0", "000001", "12",
         "1", "0", "DZ"},
        {"unidade desconhecida: sem conversão", "000001", "XX", "01", "S", "N", "2", "3", "0", "000001", "2",
         "3", "0", "XX"},
        {"conversão desligada", "000001", "CX", "01", "N", "N", "2", "24", "0", "000001", "2", "24", "0",
         "CX"},
        {"perda na entrada 01", "000002", "", "01", "S", "N", "100", "2", "0", "000002", "90", "2", "0", ""},
        {"perda só no tipo 01", "000002", "", "02", "S", "N", "100", "2", "0", "000002", "100", "2", "0", ""},
        {"fator do próprio produto", "000006", "UN", "01", "S", "N", "10", "1", "0", "000006", "2", "5", "0",
         "UN"},
        {"serviço não converte", "000005", "CX", "01", "S", "N", "2", "1", "0", "000005", "2", "1", "0",
         "CX"},
        {"substituto na saída", "000003", "UN", "55", "N", "S", "3", "10", "0", "000004", "6", "5", "0",
         "KG"},
        {"substituto na entrada 08", "000003", "UN", "08", "N", "S", "3", "10", "0", "000004", "6", "5", "0",
         "KG"},
        {"entrada 01 não usa o substituto", "000003", "UN", "01", "N", "S", "3", "10", "0", "000003", "3",
         "10", "0", "UN"},
    };
    for (const Caso &c : casos) {
        ConversaoEstoque v{QLatin1String(c.prod), D(c.q), D(c.p), D(c.d), QLatin1String(c.unid)};
        ASSERT_TRUE(
            FConverteQuantidade(*cx, v, QLatin1String(c.tipo), QLatin1String(c.conv), QLatin1String(c.baixa))
                .aceita())
            << c.nome;
        EXPECT_EQ(v.codProd, QLatin1String(c.sProd)) << c.nome;
        EXPECT_EQ(v.quantidade, D(c.sQ)) << c.nome;
        EXPECT_EQ(v.preco, D(c.sP)) << c.nome;
        EXPECT_EQ(v.desconto, D(c.sD)) << c.nome;
        EXPECT_EQ(v.unidadeSaida, QLatin1String(c.sUnid)) << c.nome;
    }
    EXPECT_TRUE(msg.textos().isEmpty());

    ConversaoEstoque falta{QStringLiteral("999999"), D("1"), D("1"), D("0"), QString()};
    const Recusa semProduto =
        FConverteQuantidade(*cx, falta, QStringLiteral("01"), QStringLiteral("S"), QStringLiteral("N"));
    EXPECT_FALSE(semProduto.aceita());
    EXPECT_EQ(semProduto.texto, QStringLiteral("Ocorreu o seguinte erro ao tentar converter a quantidade do "
                                               "produto \"999999\":\rCódigo de Produto não cadastrado."));
    EXPECT_EQ(semProduto.titulo, QStringLiteral("Atenção! "));
    EXPECT_TRUE(msg.textos().isEmpty());
    EXPECT_EQ(falta.quantidade, D("1"));

    // The writer stores the converted quantity under the substitute.
    MovimentoEstoque m = mov(QStringLiteral("55"), QStringLiteral("PED9"), "3", "0");
    m.codProd = QStringLiteral("000003");
    m.baixarOutroProduto = QStringLiteral("S");
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, m));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000004'"))
                  .primeira()
                  .decimal(u"QUANTIDADE"),
              D("6"));
}

// Taking units out of an entry, or changing its quantity, keeps what the caller does not give: a
// zero cost or price and an empty shift leave the row's, so the remaining units keep their cost.
TEST_F(MvGeralTest, ExclusaoParcialEAlteracaoGuardamPrecosDaLinha)
{
    struct Caso
    {
        const char *operacao;
        const char *quantidade;
        const char *custo;
        const char *entrada;
        const char *turno;
        const char *quantLinha, *custoLinha, *entradaLinha, *turnoLinha, *medio;
    };
    const Caso casos[] = {
        {"E", "4", "0", "0", "", "6", "5", "4.8", "1", "5"},
        {"E", "4", "9", "7", "2", "6", "5", "4.8", "1", "5"}, // an exclusion never reprices
        {"A", "8", "0", "0", "", "8", "5", "4.8", "1", "5"},
        {"A", "8", "6", "5.5", "2", "8", "6", "5.5", "2", "6"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.operacao) + " " + k.quantidade + " " + k.custo);
        cx->desfazerTransacao();
        cx->iniciarTransacao();
        MovimentoEstoque m = mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5");
        m.precoEntrada = D("4.8");
        ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, m));
        m = mov(QStringLiteral("01"), QStringLiteral("NF1"), k.quantidade, k.custo,
                QStringLiteral("10/03/2025"), QString::fromLatin1(k.operacao));
        m.precoEntrada = D(k.entrada);
        m.turno = QString::fromLatin1(k.turno);
        ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, m)) << msg.textos().join(QLatin1Char('|')).toStdString();
        const db::Linha l =
            cx->consultar(QStringLiteral("SELECT QUANTIDADE, PRECOCUSTO, PRECOENTRADA, TURNO FROM MVGERAL"))
                .primeira();
        EXPECT_EQ(l.decimal(u"QUANTIDADE"), D(k.quantLinha));
        EXPECT_EQ(l.decimal(u"PRECOCUSTO"), D(k.custoLinha));
        EXPECT_EQ(l.decimal(u"PRECOENTRADA"), D(k.entradaLinha));
        EXPECT_EQ(l.texto(u"TURNO"), QString::fromLatin1(k.turnoLinha));
        EXPECT_EQ(precoMedio(), D(k.medio));
        EXPECT_EQ(estoque(), D(k.quantLinha));
    }
}

// The movement type is a number on both sides: "9" is an entry like "09", so the stock of
// COMPPROD and the stock the forms read before a date agree.
TEST_F(MvGeralTest, TipoDeMovimentoComoNumero)
{
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("9"), QStringLiteral("AJ1"), "2", "5")));
    EXPECT_EQ(estoque(), D("12"));
    EstoqueAnterior v;
    PEstoqueAnterior(*cx, QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0000"),
                     QStringLiteral("10/03/2025"), v);
    EXPECT_EQ(v.estoque, D("12"));
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("51"), QStringLiteral("PED1"), "3", "0")));
    EXPECT_EQ(estoque(), D("9"));
    // The last row read back as the next one sees it.
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ESTOQANT FROM MVGERAL WHERE DOCUMENTO = 'PED1'"))
                  .primeira()
                  .decimal(u"ESTOQANT"),
              D("12"));
}

// Without the caller's transaction the writers refuse before writing anything: each statement
// would otherwise commit on its own and the caller's rollback would undo nothing.
TEST_F(MvGeralTest, GravadoresRecusamSemTransacao)
{
    cx->desfazerTransacao();
    const std::pair<const char *, std::function<void()>> gravadores[] = {
        {"FGrava_MvGeral",
         [&] { FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")); }},
        {"PAtualizaEspelhoEstoque",
         [&] {
             PAtualizaEspelhoEstoque(*cx, sessao, QStringLiteral("000001"), QStringLiteral("0000"),
                                     QStringLiteral("01"));
         }},
    };
    for (const auto &[rotina, grava] : gravadores) {
        try {
            grava();
            ADD_FAILURE() << rotina << " gravou sem transação";
        } catch (const db::ErroUso &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromLatin1(rotina))) << e.mensagem().toStdString();
        }
    }
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD"))
                    .primeira()
                    .nulo(u"ESPELHOESTOQUE"));
}

// The writer foresees the mirror of an inclusion from the stock it saw last; whatever moved the
// stock or the description since (another workstation, an alteration, a rollback), the stored
// digest is always that of the stock and description the row has after the write.
TEST_F(MvGeralTest, EspelhoSempreDoEstoqueGravado)
{
    cx->confirmarTransacao();
    auto outra = banco->conectar();
    const auto confere = [&](const char *passo) {
        const db::Linha l =
            cx->consultar(QStringLiteral("SELECT C.ESTOQUE, C.ESPELHOESTOQUE, P.DESCRICAO FROM COMPPROD C "
                                         "JOIN PRODUTO P ON P.CODPROD = C.CODPROD"))
                .primeira();
        EXPECT_EQ(l.texto(u"ESPELHOESTOQUE"),
                  FMD5Espelho(textoEspelhoEstoque(QStringLiteral("000001"), l.texto(u"DESCRICAO"),
                                                  l.decimal(u"ESTOQUE"), QStringLiteral("10/03/2025"))))
            << passo;
    };
    const auto grava = [&](db::Conexao &c, const MovimentoEstoque &m) {
        c.iniciarTransacao();
        ASSERT_NO_THROW(FGrava_MvGeral(c, sessao, m)) << msg.textos().join(QLatin1Char('|')).toStdString();
        c.confirmarTransacao();
    };
    grava(*cx, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5"));
    confere("primeira");
    grava(*cx, mov(QStringLiteral("55"), QStringLiteral("PED1"), "2.5", "0"));
    confere("saída");
    grava(*cx, mov(QStringLiteral("01"), QStringLiteral("NF0"), "3", "4", QStringLiteral("01/03/2025")));
    confere("entrada anterior");
    grava(*outra, mov(QStringLiteral("55"), QStringLiteral("PED2"), "1", "0"));
    grava(*cx, mov(QStringLiteral("55"), QStringLiteral("PED3"), "1", "0"));
    confere("depois de outra estação");
    cx->executarDireto(
        QStringLiteral("UPDATE PRODUTO SET DESCRICAO = 'Óleo 500ml' WHERE CODPROD = '000001'"));
    grava(*cx, mov(QStringLiteral("01"), QStringLiteral("NF2"), "1", "5"));
    confere("descrição nova");
    cx->iniciarTransacao();
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF3"), "7", "5")));
    cx->desfazerTransacao();
    grava(*cx, mov(QStringLiteral("01"), QStringLiteral("NF4"), "2", "5"));
    confere("depois de um rollback");
    grava(*cx, mov(QStringLiteral("01"), QStringLiteral("NF4"), "1", "5", QStringLiteral("10/03/2025"),
                   QStringLiteral("A")));
    confere("alteração");
    cx->iniciarTransacao();
}

// An inclusion whose stock the connection foresaw writes its mirror in the balance update it makes
// anyway (the grade's lock and the balances: two updates of COMPPROD, not three), leaves nothing
// behind in the transaction's context, and the digest is still that of the stock written.
TEST_F(MvGeralTest, EspelhoPrevistoVaiNaAtualizacaoDoSaldo)
{
    const auto grava = [&](const MovimentoEstoque &m) {
        cx->iniciarTransacao();
        ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, m)) << msg.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_TRANSACTION', "
                                                 "'MVGERAL_ESPELHO_CHAVE') AS C FROM RDB$DATABASE"))
                        .primeira()
                        .nulo(u"C"));
        cx->confirmarTransacao();
    };
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));
    cx->confirmarTransacao();
    const struct
    {
        const char *caso;
        MovimentoEstoque m;
    } casos[] = {
        {"saída", mov(QStringLiteral("55"), QStringLiteral("PED1"), "2.5", "0")},
        {"entrada", mov(QStringLiteral("01"), QStringLiteral("NF2"), "4", "6")},
        {"entrada anterior",
         mov(QStringLiteral("01"), QStringLiteral("NF0"), "3", "4", QStringLiteral("01/03/2025"))},
        {"mesma linha", mov(QStringLiteral("55"), QStringLiteral("PED1"), "1", "0")},
    };
    for (const auto &c : casos) {
        teste::Leituras l;
        const teste::Leituras produto = teste::leiturasDe(*cx, QStringLiteral("PRODUTO"), [&] {
            l = teste::leiturasDe(*cx, QStringLiteral("COMPPROD"), [&] { grava(c.m); });
        });
        EXPECT_EQ(l.atualizadas, 2) << c.caso;
        // The description read for the mirror also tells that the product exists.
        EXPECT_EQ(produto.indexadas, 1) << c.caso;
        // The stock the mirror was written with is the one foreseen: COMPPROD is not read back.
        EXPECT_EQ(l.indexadas, 2) << c.caso;
        EXPECT_EQ(l.sequenciais, 0) << c.caso;
        const db::Linha e =
            cx->consultar(QStringLiteral("SELECT C.ESTOQUE, C.ESPELHOESTOQUE, P.DESCRICAO FROM COMPPROD C "
                                         "JOIN PRODUTO P ON P.CODPROD = C.CODPROD"))
                .primeira();
        EXPECT_EQ(e.texto(u"ESPELHOESTOQUE"),
                  FMD5Espelho(textoEspelhoEstoque(QStringLiteral("000001"), e.texto(u"DESCRICAO"),
                                                  e.decimal(u"ESTOQUE"), QStringLiteral("10/03/2025"))))
            << c.caso;
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ESTOQUE FROM COMPPROD")).primeira().decimal(u"ESTOQUE"),
              D("13.5"));
    cx->iniciarTransacao();
}

// A sale that may move a substitute ("baixar outro produto") of a product that has none moves its
// own grade: its mirror is foreseen too (two updates of COMPPROD, not three) and is that of the
// stock written. One that does move a substitute drops the foresight: the digest foreseen for the
// product asked never lands on the substitute, even when the substitute ends on the stock foreseen.
TEST_F(MvGeralTest, EspelhoPrevistoAoBaixarOutroProduto)
{
    for (const char *sql : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, CODPRODBAIXA, FATORCONVBAIXA, "
             "MULTDIVBAIXA) VALUES ('000003', 'Caixa', 'UN', '000004', 2, 'M')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000004', 'Granel', 'KG')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000003', '01', '0000', "
             "0)",
         })
        cx->executarDireto(QString::fromLatin1(sql));
    const auto grava = [&](MovimentoEstoque m, const char *prod, const char *baixar) {
        m.codProd = QLatin1String(prod);
        m.baixarOutroProduto = QLatin1String(baixar);
        return teste::leiturasDe(*cx, QStringLiteral("COMPPROD"),
                                 [&] {
                                     cx->iniciarTransacao();
                                     ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, m))
                                         << msg.textos().join(QLatin1Char('|')).toStdString();
                                     cx->confirmarTransacao();
                                 })
            .atualizadas;
    };
    const auto espelho = [&](const char *prod) {
        return cx
            ->consultar(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = :P"),
                        {{QStringLiteral("P"), QLatin1String(prod)}})
            .primeira()
            .texto(u"ESPELHOESTOQUE");
    };
    const auto digesto = [](const char *prod, const char *descricao, const char *estoque) {
        return FMD5Espelho(textoEspelhoEstoque(QLatin1String(prod), QString::fromUtf8(descricao), D(estoque),
                                               QStringLiteral("10/03/2025")));
    };
    cx->confirmarTransacao();

    grava(mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5"), "000001", "N");
    EXPECT_EQ(grava(mov(QStringLiteral("55"), QStringLiteral("PED1"), "2", "0"), "000001", "S"), 2);
    EXPECT_EQ(espelho("000001"), digesto("000001", "Óleo 1L", "8"));

    // The substitute at 3, then two sales of one unit, each moving two units of it: the second ends
    // it at -1, the stock the product asked was foreseen at.
    grava(mov(QStringLiteral("01"), QStringLiteral("NF2"), "3", "5"), "000004", "N");
    grava(mov(QStringLiteral("55"), QStringLiteral("PED2"), "1", "0"), "000003", "S");
    grava(mov(QStringLiteral("55"), QStringLiteral("PED3"), "1", "0"), "000003", "S");
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000004'"))
                  .primeira()
                  .decimal(u"ESTOQUE"),
              D("-1"));
    EXPECT_NE(espelho("000004"), digesto("000003", "Caixa", "-1"));
    EXPECT_EQ(espelho("000003"), digesto("000003", "Caixa", "0"));
    cx->iniciarTransacao();
}

// Another workstation sold the grade since this connection last wrote it: the stock this one saw is
// stale, but the grade's lock reads it again, so the sale that follows still writes its mirror in
// the balance update (the lock and the balances: two updates; the write's own lock finds the grade
// held already), with the digest of the stock written.
TEST_F(MvGeralTest, EspelhoPrevistoDoEstoqueLidoNaTrava)
{
    const auto grava = [&](db::Conexao &c, const MovimentoEstoque &m, bool trava) {
        return teste::leiturasDe(*cx, QStringLiteral("COMPPROD"),
                                 [&] {
                                     if (!c.emTransacao())
                                         c.iniciarTransacao();
                                     if (trava)
                                         PTravaGradesEmOrdem(c, {m});
                                     ASSERT_NO_THROW(FGrava_MvGeral(c, sessao, m))
                                         << msg.textos().join(QLatin1Char('|')).toStdString();
                                     c.confirmarTransacao();
                                 })
            .atualizadas;
    };
    auto outra = banco->conectar();
    grava(*cx, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5"), false);
    grava(*outra, mov(QStringLiteral("55"), QStringLiteral("PED1"), "3", "0"), false);
    EXPECT_EQ(grava(*cx, mov(QStringLiteral("55"), QStringLiteral("PED2"), "2", "0"), true), 2);
    const db::Linha e =
        cx->consultar(QStringLiteral("SELECT C.ESTOQUE, C.ESPELHOESTOQUE FROM COMPPROD C")).primeira();
    EXPECT_EQ(e.decimal(u"ESTOQUE"), D("5"));
    EXPECT_EQ(e.texto(u"ESPELHOESTOQUE"),
              FMD5Espelho(textoEspelhoEstoque(QStringLiteral("000001"), QStringLiteral("Óleo 1L"), D("5"),
                                              QStringLiteral("10/03/2025"))));
    cx->iniciarTransacao();
}

// A write dated before many later rows reprocesses each of them in the loop itself, with no
// procedure call per row, and every row ends as the average-cost procedure and the stock chain
// give it: costs and quantities whose double-precision average falls between two ten-thousandths,
// sales, entries without cost, a type that is no number, and one entry that empties the stock.
TEST_F(MvGeralTest, RetroativoReprocessaCadaLinhaComoOPrecoMedio)
{
    EXPECT_TRUE(
        cx->consultar(QStringLiteral("SELECT 1 AS UM FROM RDB$DEPENDENCIES WHERE RDB$DEPENDENT_NAME = "
                                     "'PREPROCESSA_MVGERAL' AND RDB$DEPENDED_ON_NAME = "
                                     "'PMVGERAL_PRECOMEDIO'"))
            .vazio());
    const struct
    {
        const char *tipo, *quant, *custo;
    } linhas[] = {{"01", "3", "4.3333"},  {"55", "1.25", "0"},        {"01", "7.0001", "5.1235"},
                  {"01", "0.3", "0"},     {"55", "2.5", "0"},         {"01", "11", "3.3337"},
                  {"9", "1.1", "2.2222"}, {"X", "0.5", "1"},          {"55", "40", "0"},
                  {"01", "2", "6.6666"},  {"01", "0.0001", "9.9999"}, {"55", "0.0003", "0"},
                  {"01", "13.3", "0.7"},  {"55", "1", "0"},           {"01", "1.4142", "2.7183"}};
    int n = 0;
    for (const auto &l : linhas) {
        const QString data = QStringLiteral("%1/03/2025").arg(11 + n / 3, 2, 10, QLatin1Char('0'));
        ASSERT_NO_THROW(FGrava_MvGeral(
            *cx, sessao,
            mov(QString::fromLatin1(l.tipo), QStringLiteral("D%1").arg(n), l.quant, l.custo, data)));
        ++n;
    }
    for (const char *data : {"10/03/2025", "12/03/2025"})
        for (const auto &l : {linhas[0], linhas[2], linhas[4]}) {
            ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                           mov(QString::fromLatin1(l.tipo), QStringLiteral("R%1").arg(n),
                                               l.quant, l.custo, QString::fromLatin1(data))));
            ++n;
        }
    const db::Resultado r = cx->consultar(QStringLiteral(
        "SELECT DOCUMENTO, TIPOMOV, QUANTIDADE, PRECOCUSTO, ESTOQANT, PRECMEDANT, PRECOMEDIO FROM "
        "MVGERAL ORDER BY DT_MOVIMENTO, SEQUENCIA"));
    ASSERT_EQ(r.quantidade(), n);
    db::Comando medio = cx->preparar(QStringLiteral(
        "EXECUTE PROCEDURE PMVGERAL_PRECOMEDIO(:PESTOQANT, :PPRECMEDANT, :PTIPOMOV, :PQUANTIDADE, "
        ":PPRECOCUSTO)"));
    Decimal estoque, precoMedio;
    for (const db::Linha &l : r) {
        SCOPED_TRACE(l.texto(u"DOCUMENTO").toStdString());
        EXPECT_EQ(l.decimal(u"ESTOQANT"), estoque);
        EXPECT_EQ(l.decimal(u"PRECMEDANT"), precoMedio);
        medio.bind(u"PESTOQANT", estoque)
            .bind(u"PPRECMEDANT", precoMedio)
            .bind(u"PTIPOMOV", l.texto(u"TIPOMOV"))
            .bind(u"PQUANTIDADE", l.decimal(u"QUANTIDADE"))
            .bind(u"PPRECOCUSTO", l.decimal(u"PRECOCUSTO"));
        precoMedio = medio.executar().primeira().decimal(u"PPRECOMEDIO");
        EXPECT_EQ(l.decimal(u"PRECOMEDIO"), precoMedio);
        const int tipo = l.texto(u"TIPOMOV") == QLatin1String("X") ? 0 : l.texto(u"TIPOMOV").toInt();
        estoque = tipo > 50 ? estoque - l.decimal(u"QUANTIDADE") : estoque + l.decimal(u"QUANTIDADE");
    }
    EXPECT_EQ(this->estoque(), estoque);
    EXPECT_EQ(this->precoMedio(), precoMedio);
}

// A row written at its grade's end takes the balances from the inserting trigger without the walk
// over the grade: after each such write the stock and the average cost are the ones a walk over the
// whole ledger leaves (entries with and without a cost, exits, a type that is no number, several rows
// of one day, a later day, a row written before the last day and one at the last one's position,
// which walk).
TEST_F(MvGeralTest, GravacaoNoFimDaGradeDeixaOsSaldosDoPercurso)
{
    const struct
    {
        const char *tipo, *quant, *custo, *data;
    } casos[] = {{"01", "3", "4.3333", "10/03/2025"},      {"55", "1.25", "0", "10/03/2025"},
                 {"01", "7.0001", "5.1235", "10/03/2025"}, {"X", "0.5", "1", "11/03/2025"},
                 {"55", "40", "0", "11/03/2025"},          {"01", "2", "6.6666", "11/03/2025"},
                 {"9", "1.1", "2.2222", "14/03/2025"},     {"01", "0", "3", "14/03/2025"},
                 {"01", "5", "2", "12/03/2025"},           {"55", "0.0003", "0", "14/03/2025"}};
    db::Comando percurso = cx->preparar(QStringLiteral(
        "EXECUTE PROCEDURE PREPROCESSA_MVGERAL('01', '000001', '0000', '2025-03-01', 'F', '00000001', "
        "'01', '', 0, 'A')"));
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(n);
        ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                       mov(QString::fromLatin1(c.tipo), QStringLiteral("F%1").arg(n++),
                                           c.quant, c.custo, QString::fromLatin1(c.data))));
        const Decimal estoqueGravado = estoque(), medioGravado = precoMedio();
        percurso.executar();
        EXPECT_EQ(estoqueGravado, estoque());
        EXPECT_EQ(medioGravado, precoMedio());
    }
    EXPECT_EQ(estoque(), D("-22.6502"));
    // A row given the position of the last one (an insert from outside the writer) is walked.
    cx->executar(QStringLiteral(
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, "
        "DOCUMENTO, QUANTIDADE, PRECOCUSTO, SEQUENCIA) SELECT FIRST 1 CODEMPRESA, CODPROD, CODGRADE, "
        "DT_MOVIMENTO, 'F', '00000002', '01', 'FORA', 7, 1, SEQUENCIA FROM MVGERAL ORDER BY DT_MOVIMENTO "
        "DESC, "
        "SEQUENCIA DESC"));
    const Decimal estoqueGravado = estoque(), medioGravado = precoMedio();
    percurso.executar();
    EXPECT_EQ(estoqueGravado, estoque());
    EXPECT_EQ(medioGravado, precoMedio());
    EXPECT_EQ(estoque(), D("-15.6502"));
}

// A backdated write that reprocesses 16,000 later rows lasts a few hundred milliseconds: it runs
// once, never cut short and done again, and its unit of work commits on the first try.
TEST_F(MvGeralTest, RetroativoLongoGravaUmaSoVez)
{
    constexpr int kDepois = 16000;
    cx->executarDireto(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "EXECUTE PROCEDURE PGRAVA_MVGERAL('01', '000001', '0000', DATEADD(:I / 10 DAY "
                       "TO DATE '2025-04-01'), 'F', '00000001', IIF(MOD(:I, 20) = 0, '01', '55'), :I, "
                       "IIF(MOD(:I, 20) = 0, 40, 1.25), 4.5, 5.899, 4.4, '1', 'UN', 'N', 'N', 'I'); "
                       "I = I + 1; END END")
            .arg(kDepois));
    cx->confirmarTransacao();
    auto programa = banco->conectarComoPrograma();
    int tentativas = 0;
    const auto inicio = std::chrono::steady_clock::now();
    const teste::Leituras l = teste::leiturasDe(*programa, QStringLiteral("MVGERAL"), [&] {
        PExecutaUnidade(*programa, [&] {
            ++tentativas;
            FGrava_MvGeral(
                *programa, sessao,
                mov(QStringLiteral("55"), QStringLiteral("RETRO"), "3", "0", QStringLiteral("15/03/2025")));
        });
    });
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio)
            .count();
    EXPECT_EQ(tentativas, 1);
    // Each later row updated once by the one run; nothing undone.
    EXPECT_EQ(l.atualizadas, kDepois) << ms << " ms";
    EXPECT_EQ(l.desfeitas, 0) << ms << " ms";
    EXPECT_EQ(programa
                  ->consultar(QStringLiteral(
                      "SELECT COUNT(*) AS N FROM MVGERAL WHERE CODPROD = '000001' AND DOCUMENTO = 'RETRO'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
}

// A call that fails inside the procedure after it handed its foreseen mirror over leaves nothing
// that a later write of the same transaction could take: every write says which mirror it
// foresees, if any, so the digest stays that of the stock written.
TEST_F(MvGeralTest, EspelhoDeUmaGravacaoQueFalhouNaoFica)
{
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao, mov(QStringLiteral("01"), QStringLiteral("NF1"), "10", "5")));
    // No agent type: refused at the ledger insert, the mirror of a stock of 15 already handed over.
    EXPECT_THROW(
        cx->executar(QStringLiteral("EXECUTE PROCEDURE PGRAVA_MVGERAL_ESPELHO('01', '000001', '0000', "
                                    ":PDATA, NULL, '00000001', '01', 'NF2', 5, 5, 0, 0, '1', NULL, 'N', "
                                    "'N', 'I', 15, :PDESCRICAO, :PESPELHO)"),
                     {{QStringLiteral("PDATA"), QDate(2025, 3, 10)},
                      {QStringLiteral("PDESCRICAO"), QStringLiteral("Óleo 1L")},
                      {QStringLiteral("PESPELHO"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF")}}),
        db::ErroBanco);
    // An alteration that ends with that stock.
    ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                   mov(QStringLiteral("01"), QStringLiteral("NF1"), "15", "5",
                                       QStringLiteral("10/03/2025"), QStringLiteral("A"))));
    const db::Linha l =
        cx->consultar(QStringLiteral("SELECT ESTOQUE, ESPELHOESTOQUE FROM COMPPROD")).primeira();
    EXPECT_EQ(l.decimal(u"ESTOQUE"), D("15"));
    EXPECT_EQ(l.texto(u"ESPELHOESTOQUE"),
              FMD5Espelho(textoEspelhoEstoque(QStringLiteral("000001"), QStringLiteral("Óleo 1L"), D("15"),
                                              QStringLiteral("10/03/2025"))));
}
