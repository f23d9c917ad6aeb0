#include "orders/Pedidos.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace pedidos;

namespace {

// The order's totals as they were first written, in three passes over the items (flag, totals,
// shares): what the one-pass procedure must keep giving, row by row.
const char *kTotalizacaoEmTresPassos = R"(
CREATE PROCEDURE TOTALIZA_TRES_PASSOS (
  PCODEMPRESA VARCHAR(2), PTIPOPEDIDO VARCHAR(2), PCODPEDIDO VARCHAR(8), PCODCLIENTE VARCHAR(8))
AS
DECLARE VARIABLE VITENS NUMERIC(18,4) = 0;
DECLARE VARIABLE VTOTAL NUMERIC(18,4) = 0;
DECLARE VARIABLE VPERC NUMERIC(18,4) = 0;
DECLARE VARIABLE VVALOR NUMERIC(18,4) = 0;
DECLARE VARIABLE VACRESCIMO NUMERIC(18,4) = 0;
BEGIN
  SELECT COALESCE(VLRACRESCIMO, 0), COALESCE(DESCONTOPERC, 0), COALESCE(DESCONTOVLR, 0) FROM PEDIDOC
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
    INTO VACRESCIMO, VPERC, VVALOR;
  SELECT COALESCE(SUM(ROUND(COALESCE(QUANTIDADE, 0) * (COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0)), 2)), 0)
    FROM PEDIDOI
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE
    INTO VITENS;
  UPDATE PEDIDOC SET FLAGINTEGRACAO = '%'
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO;
  UPDATE PEDIDOI SET FLAGINTEGRACAO = '%'
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE;
  VTOTAL = VITENS - ROUND(CAST(VITENS * VPERC / 100 AS NUMERIC(18,4)) + VVALOR, 2) + VACRESCIMO;
  UPDATE PEDIDOC SET TOTALPEDIDO = :VTOTAL, FLAGINTEGRACAO = ' '
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO;
  IF (VITENS = 0) THEN
  BEGIN
    VITENS = 1;
    VTOTAL = 1;
  END
  UPDATE PEDIDOI
    SET TOTALITEM = ROUND(COALESCE(QUANTIDADE, 0) * (COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0)), 2),
        FLAGINTEGRACAO = ' '
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE;
  UPDATE PEDIDOI
    SET TOTALRATEADO = CASE WHEN :VTOTAL = :VITENS THEN TOTALITEM
                            ELSE CAST(TOTALITEM * CAST(:VTOTAL AS DOUBLE PRECISION) / :VITENS AS NUMERIC(18,4)) END
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE;
END
)";

// Every update of the order tables in the transaction is counted, to see how often a row is written.
const char *kContaItens =
    "CREATE TRIGGER TESTE_CONTA_ITENS FOR PEDIDOI AFTER UPDATE AS DECLARE X INTEGER; BEGIN "
    "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ITENS', COALESCE(CAST(RDB$GET_CONTEXT("
    "'USER_TRANSACTION', 'ITENS') AS INTEGER), 0) + 1); END";
const char *kContaCabecalho =
    "CREATE TRIGGER TESTE_CONTA_CABECALHO FOR PEDIDOC AFTER UPDATE AS DECLARE X INTEGER; BEGIN "
    "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'CABECALHO', COALESCE(CAST(RDB$GET_CONTEXT("
    "'USER_TRANSACTION', 'CABECALHO') AS INTEGER), 0) + 1); END";

// One item as written before the totals: quantity, price and discount per unit (null where empty),
// what a former total left in its total columns and flag, and whether its quantity was set apart
// (moved to QTAUXRECPORCFOP, as a receivable leaves an item out).
struct Item
{
    const char *quantidade, *preco, *desconto = nullptr;
    const char *totalAntigo = nullptr, *rateadoAntigo = nullptr, *flag = nullptr;
    bool separado = false;
};

struct Caso
{
    const char *nome;
    const char *descontoPerc, *descontoVlr, *acrescimo;
    std::vector<Item> itens;
};

db::Valor valor(const char *texto)
{
    return texto ? db::Valor(D(texto)) : db::Valor();
}

class TotalizacaoPedido : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(QString::fromUtf8(kTotalizacaoEmTresPassos));
        cx->executar(QString::fromUtf8(kContaItens));
        cx->executar(QString::fromUtf8(kContaCabecalho));
    }

    // The order as the case gives it, its items written with their triggers held back.
    void escreve(const Caso &caso, const QString &numero)
    {
        cx->executar(S("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', '1') FROM "
                       "RDB$DATABASE"));
        cx->executar(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DESCONTOPERC, "
                       "DESCONTOVLR, VLRACRESCIMO, TOTALPEDIDO, FLAGINTEGRACAO) VALUES ('01', '55', :P, "
                       "'00000007', :DP, :DV, :A, 77, '%')"),
                     {{S("P"), numero},
                      {S("DP"), valor(caso.descontoPerc)},
                      {S("DV"), valor(caso.descontoVlr)},
                      {S("A"), valor(caso.acrescimo)}});
        int n = 0;
        for (const Item &i : caso.itens)
            cx->executar(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                           "CODGRADE, QUANTIDADE, QTAUXRECPORCFOP, PRECOUNIT, DESCONTOVLR, TOTALITEM, "
                           "TOTALRATEADO, FLAGINTEGRACAO) VALUES ('01', '55', :P, '00000007', :PR, '0000', "
                           ":Q, :S, :U, :D, :T, :R, :F)"),
                         {{S("P"), numero},
                          {S("PR"), S("%1").arg(++n, 6, 10, QLatin1Char('0'))},
                          {S("Q"), i.separado ? db::Valor(D("0")) : valor(i.quantidade)},
                          {S("S"), i.separado ? valor(i.quantidade) : db::Valor(D("0"))},
                          {S("U"), valor(i.preco)},
                          {S("D"), valor(i.desconto)},
                          {S("T"), valor(i.totalAntigo)},
                          {S("R"), valor(i.rateadoAntigo)},
                          {S("F"), i.flag ? db::Valor(QString::fromLatin1(i.flag)) : db::Valor()}});
        cx->executar(S("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', NULL) FROM "
                       "RDB$DATABASE"));
    }
    void totaliza(const char *procedimento, const QString &numero)
    {
        cx->executar(S("EXECUTE PROCEDURE %1('01', '55', :P, '00000007')").arg(QLatin1String(procedimento)),
                     {{S("P"), numero}});
    }
    // What the totals left: the header's total and flag, each item's totals and flag.
    QStringList gravado(const QString &numero)
    {
        QStringList linhas;
        for (const db::Linha &l :
             cx->consultar(S("SELECT TOTALPEDIDO, '[' || FLAGINTEGRACAO || ']' AS F FROM "
                             "PEDIDOC WHERE CODPEDIDO = :P"),
                           {{S("P"), numero}}))
            linhas << l.texto(u"TOTALPEDIDO") + S(" ") + l.texto(u"F");
        for (const db::Linha &l : cx->consultar(
                 S("SELECT CODPROD, TOTALITEM, TOTALRATEADO, '[' || FLAGINTEGRACAO || ']' AS F FROM "
                   "PEDIDOI WHERE CODPEDIDO = :P ORDER BY CODPROD"),
                 {{S("P"), numero}}))
            linhas << l.texto(u"CODPROD") + S(" ") + l.texto(u"TOTALITEM") + S(" ") +
                          l.texto(u"TOTALRATEADO") + S(" ") + l.texto(u"F");
        return linhas;
    }
    int atualizacoes(const char *tabela)
    {
        const db::Resultado r = cx->consultar(
            S("SELECT COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', :T) AS INTEGER), 0) AS N FROM "
              "RDB$DATABASE"),
            {{S("T"), QString::fromLatin1(tabela)}});
        return int(r.primeira().inteiro(u"N"));
    }
    void zeraContagem()
    {
        cx->executar(S("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ITENS', NULL), "
                       "RDB$SET_CONTEXT('USER_TRANSACTION', 'CABECALHO', NULL) FROM RDB$DATABASE"));
    }
    // The triggers' wait and the counts live in the transaction.
    void abre() { cx->iniciarTransacao(); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

// Over mixes of items, the one pass leaves each row as the three passes did: discounts per unit and
// on the header, surcharges, amounts that round at the half cent, shares that do not divide evenly,
// returns, items that cancel out, items set apart or of no quantity, nulls, stale totals and flags.
TEST_F(TotalizacaoPedido, MesmoResultadoDaTotalizacaoEmTresPassos)
{
    const Caso casos[] = {
        {"sem descontos", nullptr, nullptr, nullptr, {{"2", "10"}, {"1", "4"}}},
        {"descontos do item e do cabeçalho", "10", "1", "0", {{"2", "10", "0.5"}, {"1", "4"}}},
        {"acréscimo só", "0", "0", "3.75", {{"3", "2.5"}, {"1", "0.99"}}},
        {"meio centavo", "0", "0", "0", {{"3", "3.335"}, {"7", "0.143"}, {"1", "0.005"}, {"2.5", "1.111"}}},
        {"rateio em terços", "0", "1", "0", {{"1", "1"}, {"1", "1"}, {"1", "1"}}},
        {"percentual quebrado", "33.3333", "0.01", "0.02", {{"1", "10.01"}, {"3", "1.07", "0.015"}}},
        {"devolução no meio", "5", "0", "0", {{"2", "10"}, {"-1", "10"}, {"1", "0.35"}}},
        {"itens que se anulam", "0", "2", "1", {{"1", "5"}, {"-1", "5"}}},
        {"sem quantidade e separado",
         "10",
         "0",
         "0",
         {{"0", "9.9"}, {"2", "3", nullptr, nullptr, nullptr, nullptr, true}, {"1", "8"}}},
        {"nulos", nullptr, nullptr, nullptr, {{nullptr, "5"}, {"2", nullptr}, {"1", "3", nullptr}}},
        {"totais e flags antigos",
         "2",
         "0",
         "0",
         {{"2", "10", nullptr, "999", "999", "%"},
          {"1", "4", nullptr, "4", "3.92", " "},
          {"1", "1", "0", "1", nullptr, ""}}},
        {"já totalizado", "0", "0", "0", {{"2", "10", nullptr, "20", "20", " "}}},
        {"sem itens", "10", "1", "2.5", {}},
        {"pedido grande",
         "7",
         "0.33",
         "0",
         {{"1000", "9999.99"}, {"3", "0.01"}, {"250", "123.4567", "0.0067"}}},
    };
    abre();
    int numero = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString antes = S("%1").arg(++numero, 8, 10, QLatin1Char('0'));
        const QString agora = S("%1").arg(++numero, 8, 10, QLatin1Char('0'));
        escreve(caso, antes);
        escreve(caso, agora);
        totaliza("TOTALIZA_TRES_PASSOS", antes);
        totaliza("PTOTALIZA_PEDIDOCI", agora);
        const QStringList esperado = gravado(antes), obtido = gravado(agora);
        ASSERT_EQ(obtido.size(), int(caso.itens.size()) + 1);
        EXPECT_EQ(obtido, esperado);
    }
}

// Each row is written at most once, and a total run again over unchanged rows writes nothing: the
// counter sale totals its order when it is saved and again when it is closed.
TEST_F(TotalizacaoPedido, CadaLinhaEscritaUmaVezENenhumaSeNadaMudou)
{
    abre();
    const QString numero = S("00000001");
    escreve({"", "10", "0", "0", {{"2", "10"}, {"1", "4"}, {"3", "1.5"}}}, numero);
    zeraContagem();
    totaliza("PTOTALIZA_PEDIDOCI", numero);
    EXPECT_EQ(atualizacoes("ITENS"), 3);
    EXPECT_EQ(atualizacoes("CABECALHO"), 1);

    zeraContagem();
    totaliza("PTOTALIZA_PEDIDOCI", numero);
    EXPECT_EQ(atualizacoes("ITENS"), 0);
    EXPECT_EQ(atualizacoes("CABECALHO"), 0);

    // Without a header discount a new price changes its own item's total and the order's only; with
    // one, every share follows.
    cx->executar(S("UPDATE PEDIDOC SET DESCONTOPERC = 0 WHERE CODPEDIDO = :P"), {{S("P"), numero}});
    zeraContagem();
    cx->executar(S("UPDATE PEDIDOI SET PRECOUNIT = 11 WHERE CODPEDIDO = :P AND CODPROD = '000001'"),
                 {{S("P"), numero}});
    EXPECT_EQ(atualizacoes("ITENS"), 2); // the price, then its item's total
    EXPECT_EQ(atualizacoes("CABECALHO"), 1);
    EXPECT_EQ(gravado(numero), (QStringList{S("30.5000 [ ]"), S("000001 22.0000 22.0000 [ ]"),
                                            S("000002 4.0000 4.0000 [ ]"), S("000003 4.5000 4.5000 [ ]")}));
    zeraContagem();
    cx->executar(S("UPDATE PEDIDOC SET DESCONTOPERC = 10 WHERE CODPEDIDO = :P"), {{S("P"), numero}});
    EXPECT_EQ(atualizacoes("ITENS"), 3);
}
