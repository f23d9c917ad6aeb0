#include "pdv/OrcamentoPdv.h"
#include "pdv/PrecosPdv.h"
#include "pdv/encerramento/OrcamentoEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

TEST(OrcamentoPdv, ConsultasDoOrcamentoComValoresLigados)
{
    const struct
    {
        SqlMontada sql;
        const char *texto;
        int parametros;
    } casos[] = {
        {FMontaSqlOrcCabe(S("01"), S("00000077")),
         "Select * From OrcCabe Where CodEmpresa = :PCodEmpresa And (CodOrc = :PCodOrc)", 2},
        {FMontaSqlOrcCabe(S("01"), {}), "Select * From OrcCabe Where CodEmpresa = :PCodEmpresa", 1},
        {FMontaSqlOrcItem(S("01"), S("00000077"), S("000010")),
         "SELECT * FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND (CODORC = :PCODORC) AND (CODPROD = "
         ":PCODPROD)",
         3},
        {FMontaSqlOrcItem(S("01"), S("00000077")),
         "SELECT * FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND (CODORC = :PCODORC)", 2},
        // What is typed never reaches the text.
        {FMontaSqlOrcCabe(S("01"), S("1' OR '1'='1")),
         "Select * From OrcCabe Where CodEmpresa = :PCodEmpresa And (CodOrc = :PCodOrc)", 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.sql.texto(), S(c.texto));
        EXPECT_EQ(int(c.sql.parametros.size()), c.parametros);
    }
}

TEST(OrcamentoPdv, BotaoRecusaSemNumeroOuSemData)
{
    const QString semNumero =
        S("Seu parâmetro não está para numerar o PDV automático,\rnem para ter o número "
          "igual o do Orçamento.\rAntes de importar informe o Número do pedido.");
    const QString semData = S("Antes de importar o orçamento informe a data do pedido.");
    const struct
    {
        bool igualOrc, auto_, numeroOk, dataVazia;
        QString texto;
    } casos[] = {
        {false, false, false, false, semNumero}, {false, false, true, true, semData},
        {false, true, false, true, semData},     {true, false, false, true, {}},
        {false, true, false, false, {}},
    };
    for (const auto &c : casos) {
        const shell::Recusa r = FRecusaBotaoOrcamento({c.igualOrc, c.auto_, c.numeroOk, c.dataVazia});
        EXPECT_EQ(r.texto, c.texto);
    }
}

ItemPedido item(const char *cod, const char *qtd, const char *preco)
{
    ItemPedido i;
    i.codProd = S(cod);
    i.quantidade = D(qtd);
    i.precoUnit = D(preco);
    return i;
}

TEST(OrcamentoPdv, GradeManualConfereComOOrcamento)
{
    const std::vector<LinhaOrcItem> orc = {
        {S("01"), S("000010"), S("0000"), S("1"), D("2"), D("10"), D("0")},
        {S("01"), S("000011"), S("0000"), S("1"), D("1"), D("4.5"), D("0")}};
    const struct
    {
        const char *nome;
        std::vector<ItemPedido> itens;
        const char *texto;
    } casos[] = {
        {"other order passes", {item("000011", "1", "4.5"), item("000010", "2", "10")}, ""},
        {"missing", {item("000010", "2", "10")}, "O produto 000011 não se encontra neste PDV."},
        {"twice",
         {item("000010", "1", "10"), item("000010", "1", "10"), item("000011", "1", "4.5")},
         "O produto 000010 não pode ser informado mais de uma vez."},
        {"quantity",
         {item("000010", "3", "10"), item("000011", "1", "4.5")},
         "A quantidade digitada para o produto 000010 no PDV, e a informada no orçamento são diferentes."},
        {"price",
         {item("000010", "2", "10.01"), item("000011", "1", "4.5")},
         "O preço digitado para o produto 000010 no PDV, e o informado no orçamento são diferentes."},
        {"extra",
         {item("000010", "2", "10"), item("000011", "1", "4.5"), item("000012", "1", "1")},
         "O produto 000012 não se encontra no orçamento que esta sendo importado."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FValidaOrcManual(orc, c.itens).texto, S(c.texto));
    }
}

TEST(OrcamentoPdv, DescontoDoOrcamentoSobreOsItens)
{
    CabecalhoOrcamentoPdv c;
    c.descontoPerc = D("15");
    c.descontoValor = D("2");
    DescontoOrcamento d = FDescontoOrcamento(c, D("100"), D("5"));
    EXPECT_EQ(d.percentual, D("10"));
    EXPECT_EQ(d.valor, D("2"));
    // A promotion discount grows the value discount by the percentages over the rest; the total
    // takes them once, through the value.
    c.descPromocao = D("20");
    d = FDescontoOrcamento(c, D("100"), D("5"));
    EXPECT_EQ(d.valor, D("14"));
    EXPECT_EQ(d.promocao, D("20"));
    EXPECT_EQ(d.percentual, D("0"));
    DescontoPedido p;
    p.percentual = d.percentual;
    p.valor = d.valor;
    EXPECT_EQ(PAplicaDescontoTotal({D("100")}, p, {}, {}, false), D("86"));
    EXPECT_EQ(FDescontoOrcamento(c, D("0"), D("5")).valor, D("0"));
}

// ---- The closing of a quote's order ----

struct PreencheCaso
{
    EstadoEncerramento e;
    CabecalhoOrcamentoPdv orc;
    PedidoOrcamentoEncerramento pedido;
    ParametrosOrcamentoEncerramento param;

    PreencheCaso()
    {
        param.importaFormaPagamento = true;
        param.formas = {S("02"), S("03"), S("04")}; // cheque, agreement, receivables
        orc.codCliente = S("00000007");
        orc.codPrazo = S("030");
        orc.codForma = S("04");
        orc.totalOrcamento = D("100");
        orc.dataOrcamento = QDate(2026, 3, 15);
        orc.vencParc[0] = QDate(2026, 4, 15);
        orc.vencParc[1] = QDate(2026, 5, 15);
        orc.vlrParc[0] = D("50");
        orc.vlrParc[1] = D("50");
        pedido.codCliente = S("00000007");
        pedido.totalGeral = D("100");
        pedido.totalOrcamento = D("100");
        pedido.dataMovimento = QDate(2026, 3, 20);
        pedido.descForma = S("DUPLICATA");
        e.TotalGeral = D("100");
        e.TotalVenda = D("100");
    }
    PreenchimentoOrcamento roda() { return PPreencheOrcamento(e, orc, pedido, param, {}); }
};

TEST(OrcamentoEncerramento, ParcelasDoOrcamentoAcompanhamADataDaVenda)
{
    PreencheCaso c;
    const PreenchimentoOrcamento p = c.roda();
    EXPECT_EQ(c.e.ArrayParcelas[0].Vencimento, S("20/04/2026"));
    EXPECT_EQ(c.e.ArrayParcelas[1].Vencimento, S("20/05/2026"));
    EXPECT_EQ(c.e.ArrayParcelas[1].Valor, D("50"));
    EXPECT_EQ(p.valorRec, D("100"));
    EXPECT_EQ(c.e.TotalReceber, D("100"));
    EXPECT_EQ(c.e.ValorPago, D("100"));
    EXPECT_EQ(c.e.TotalRestante, D("0"));
    EXPECT_FALSE(p.acrescimoHabilitado);
    // The instalments are the tab's own: no term to give others in their place.
    EXPECT_EQ(p.codPrazo, std::optional<QString>(QString()));
    EXPECT_TRUE(p.parcelasInformadas);
    EXPECT_TRUE(c.e.ReceberInformado);
}

TEST(OrcamentoEncerramento, SoClienteTrocaETaxaQuandoOPagamentoNaoSeAplica)
{
    const struct
    {
        const char *nome;
        void (*muda)(PreencheCaso &);
    } casos[] = {
        {"instalments do not add up", [](PreencheCaso &c) { c.orc.vlrParc[1] = D("49.99"); }},
        {"changed agreement quote",
         [](PreencheCaso &c) {
             c.orc.codForma = S("03");
             c.pedido.totalGeral = D("90");
         }},
        {"not imported", [](PreencheCaso &c) { c.param.importaFormaPagamento = false; }},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nome);
        PreencheCaso c;
        c.orc.taxaServico = D("3");
        c.orc.vlrParc[0] = D("53"); // instalments cover the total plus the fee
        k.muda(c);
        c.e.ArrayParcelas.adiciona({S("01/01/2027"), D("7")});
        const PreenchimentoOrcamento p = c.roda();
        EXPECT_EQ(p.codCliente, S("00000007"));
        EXPECT_EQ(p.valorRec, D("0"));
        EXPECT_EQ(p.valorConv, D("0"));
        EXPECT_EQ(p.codPrazo, std::nullopt);
        EXPECT_EQ(c.e.ArrayParcelas.tamanho(), 1);
        EXPECT_EQ(c.e.ArrayParcelas[0].Vencimento, S("01/01/2027"));
        EXPECT_EQ(c.e.ValorPago, D("0"));
        EXPECT_EQ(c.e.Acrescimo, D("3")); // the fee alone
    }
}

TEST(OrcamentoEncerramento, CarteiraInalteradaSoADiferencaDoAcrescimo)
{
    PreencheCaso c;
    c.pedido.descForma = S("CARTEIRA");
    c.orc.taxaServico = D("3");
    c.orc.totalOrcamento = D("103");
    c.pedido.totalOrcamento = D("103");
    c.pedido.taxaServico = D("3");
    c.orc.vlrParc[0] = D("53");
    const PreenchimentoOrcamento p = c.roda();
    EXPECT_EQ(p.valorRec, D("0"));
    EXPECT_EQ(c.e.ValorPago, D("0"));
    EXPECT_TRUE(c.e.ArrayParcelas.vazia());
    EXPECT_EQ(c.e.Acrescimo, D("3")); // no difference: the fee alone
    EXPECT_EQ(c.e.TotalVenda, D("103"));
}

TEST(OrcamentoEncerramento, ConvenioEChequeDoOrcamento)
{
    PreencheCaso conv;
    conv.orc.codForma = S("03");
    conv.e.ArrayParcelas.adiciona({S("01/01/2027"), D("7")});
    PreenchimentoOrcamento p = conv.roda();
    EXPECT_EQ(p.valorConv, D("100"));
    EXPECT_EQ(p.codPrazo, std::optional<QString>(QString()));
    EXPECT_TRUE(conv.e.ArrayParcelas[0].vazia());

    PreencheCaso ch;
    ch.orc.codForma = S("02");
    p = ch.roda();
    EXPECT_EQ(p.valorCh, D("100"));
    EXPECT_EQ(p.dtEmissao, QDate(2026, 3, 20));
    EXPECT_EQ(p.dtEntrada, QDate(2026, 4, 15));
}

TEST(OrcamentoEncerramento, TrocaDoOrcamentoEntraNoDesconto)
{
    PreencheCaso c;
    c.param.importaFormaPagamento = false;
    c.orc.orcVendaTroca = S("00000078");
    c.pedido.codPedido = S("42");
    const PreenchimentoOrcamento p = PPreencheOrcamento(
        c.e, c.orc, c.pedido, c.param, {{S("01"), S("000012"), S("0000"), S("1"), D("2"), D("10"), D("1")}});
    ASSERT_TRUE(p.troca.has_value());
    EXPECT_EQ(p.troca->totalPedido, D("18"));
    EXPECT_EQ(p.troca->codPedidoOriginal, S("00000042"));
    EXPECT_EQ(c.e.Desconto, D("18"));
    EXPECT_TRUE(c.e.pedido.temTroca);
}

TEST(OrcamentoEncerramento, DinheiroRecusadoPelaFormaDoOrcamento)
{
    ParametrosOrcamentoEncerramento p;
    p.formas = {S("02"), S("03"), S("04")};
    EXPECT_TRUE(FRecusaDinheiroOrcamento(S("02"), p)
                    .texto.startsWith(S("Este orçamento foi feito para pagamento com cheque pré.\rVocê não "
                                        "poderá informar pagamento em dinheiro!")));
    EXPECT_TRUE(FRecusaDinheiroOrcamento(S("03"), p)
                    .texto.startsWith(S("Este orçamento foi feito para gerar convênios.")));
    EXPECT_TRUE(FRecusaDinheiroOrcamento(S("04"), p).texto.contains(S("Utilize a tecla F9")));
    EXPECT_TRUE(FRecusaDinheiroOrcamento(S("01"), p).aceita());
    EXPECT_EQ(FRecusaConvenioOrcamento(S("04"), p).texto,
              S("Este orçamento foi feito para gerar contas a receber.\rVocê não poderá usar convênios!"));
    EXPECT_TRUE(FRecusaConvenioOrcamento(S("03"), p).aceita());
}

} // namespace
