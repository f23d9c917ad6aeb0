#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ImportaOrcamentoNF.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/regras/EstoqueEntrada.h"
#include "security/SenhaLiberacao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

#include <functional>

using faturamento::ResultadoImportacao;

namespace {

// Quote 00000300 of client 00000007 and seller 0001: 000010 (one at 60.00) and 000011 (two at 20.00),
// both of CST 000, with a reservation; the entry starts order 00000090 of operation 001 on it.
class ImportaOrcamentoNF : public teste::BancoEntrada
{
public:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        sessao.UFFilialAtual = S("MG");
        doCliente("00000007", "CGCCPF", S("52998224725"));
        for (const char *p : {"('000010', 'CANETA', 'UN', 60, '000', 18, 100)",
                              "('000011', 'LAPIS', 'CX', 20, '000', 18, 100)",
                              "('000012', 'CONSERTO', 'UN', 30, '000', 0, 100)"})
            exec(
                S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, CODTRIBUT00, ALIQICMSREG00, "
                  "BASEICMSREG00) VALUES ") +
                QString::fromLatin1(p));
        // A person client takes the fourth set.
        exec("UPDATE PRODUTO SET CODTRIBUT03 = CODTRIBUT00, ALIQICMSREG03 = ALIQICMSREG00, BASEICMSREG03 = "
             "100");
        exec("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000012'");
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, CODCLIENTE, CODVENDEDOR, CODPRAZO, "
             "FRETE, "
             "TAXASERVICO, TOTALORCAMENTO, DESCONTOPERC, DESCONTOVALOR) VALUES ('01', '00000300', "
             "'2026-03-02', "
             "'00000007', '0001', '001', 0, 0, 100, 0, 0)");
        item("000010", "1", "60");
        item("000011", "2", "20");
        exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, CODORC) VALUES "
             "('00000009', "
             "'01', '0001', '00000007', '00000300')");
    }
    void item(const char *prod, const char *qtd, const char *preco, const char *desc = "0")
    {
        exec(S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
               "DESCONTOVLR, "
               "ORDEM) VALUES ('01', '00000300', :P, '0000', :Q, :U, :D, (SELECT COUNT(*) FROM ORCITEM))"),
             {{S("P"), QString::fromLatin1(prod)}, {S("Q"), D(qtd)}, {S("U"), D(preco)}, {S("D"), D(desc)}});
    }
    std::unique_ptr<faturamento::DigitacaoPedido> abre() { return entradaParaImportar(); }
    ResultadoImportacao importa(faturamento::DigitacaoPedido &e, const faturamento::PassosImportacao &p = {})
    {
        estoque::TOrcamentoImportado escolha;
        escolha.CodOrc = S("00000300");
        escolha.CodEmpresa = S("01");
        return faturamento::FImportaOrcamento(e, escolha, p);
    }
    QStringList itens()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT CODPROD, QUANTIDADE, PRECOUNIT, DESCONTOVLR, CFOP, CODTRIBUT, "
                                    "UNIDADESAIDA FROM PEDIDOI ORDER BY CODPROD"));
    }
    QStringList nada()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT (SELECT COUNT(*) FROM PEDIDOC) || '|' || (SELECT COUNT(*) FROM "
                                    "PEDIDOI) || '|' || (SELECT COUNT(*) FROM RESERVASC) || '|' || (SELECT "
                                    "COUNT(*) FROM PARCPEDC WHERE TIPOPEDIDO = '51') FROM RDB$DATABASE"));
    }
};

TEST_F(ImportaOrcamentoNF, WritesTheOrderAndReleasesTheReservation)
{
    parametro("PARATLM", "FINALIZAORCNF", "S");
    parametro("PARACAD", "CODIGOFEED1", "FIN");
    parametro("PARACAD", "USARLOG", "S");
    // 000010 is a kit in the quote: its component goes with it.
    exec("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) VALUES ('01', "
         "'00000300', '000010', '000099', 3, 20)");
    auto e = abre();
    const ResultadoImportacao r = importa(*e);
    ASSERT_TRUE(r.importado) << r.texto.toStdString();
    EXPECT_EQ(
        teste::linhasTexto(
            *cx, S("SELECT TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA FROM BAIXANF")),
        QStringList{S("51|00000090|000010|000099|3.0000|20.0000")});
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODPRAZO, CODORC, CODEMPRESAORC, "
                         "CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO, FATURADO FROM PEDIDOC")),
              QStringList{S("00000090|00000007|0001|001|00000300|01|00000300|99|N")});
    EXPECT_EQ(itens(), (QStringList{S("000010|1.0000|60.0000|0.0000|5102|000|UN"),
                                    S("000011|2.0000|20.0000|0.0000|5102|000|CX")}));
    EXPECT_EQ(nada(), QStringList{S("1|2|0|0")});
    // The totals computed once, after the last item.
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT TOTALPEDIDO FROM PEDIDOC")), QStringList{S("100.0000")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT TOTALITEM FROM PEDIDOI ORDER BY CODPROD")),
              (QStringList{S("60.0000"), S("40.0000")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODIGOFEED FROM ORCCABE")), QStringList{S("FIN")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOMETAB FROM MOVLOG ORDER BY NOMETAB")),
              (QStringList{S("PEDIDOC"), S("PEDIDOI"), S("PEDIDOI")}));
    EXPECT_TRUE(e->OrcamentoImportado);
    EXPECT_EQ(e->cab.pedido.texto, S("00000090"));
    EXPECT_TRUE(e->PedidoSelecionado);
}

// Freight 10.00 over net values 60.00 and 40.00, delivered in DF from a DF branch: built into the prices.
TEST_F(ImportaOrcamentoNF, FreightApportionedIntoThePrices)
{
    sessao.UFFilialAtual = S("DF");
    doCliente("00000007", "ESTADO", S("DF"));
    doCliente("00000007", "ESTADOENT", S("DF"));
    parametro("PARATLM", "RATEIAFRETEAOIMPORTAR", "S");
    exec("UPDATE ORCCABE SET FRETE = 10");
    exec("UPDATE ORCITEM SET DESCONTOVLR = 2, PRECOUNIT = 22 WHERE CODPROD = '000011'");
    auto e = abre();
    ASSERT_TRUE(importa(*e).importado);
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODPROD, CAST((PRECOUNIT - DESCONTOVLR) * QUANTIDADE AS NUMERIC(9,2)), "
                         "DESCONTOVLR FROM PEDIDOI ORDER BY CODPROD")),
              (QStringList{S("000010|66.00|0.0000"), S("000011|44.00|2.0000")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT FRETE, DESCONTOPERC FROM PEDIDOC")),
              QStringList{S("0.0000|0.0000")});
}

TEST_F(ImportaOrcamentoNF, TheQuotesInstalmentsBecomeTheOrders)
{
    exec("INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VENCPARC01, VLRPARC01, VENCPARC02, "
         "VLRPARC02) VALUES "
         "('01', '99', '00000300', '2026-04-10', 60, '2026-05-10', 40)");
    auto e = abre();
    ASSERT_TRUE(importa(*e).importado);
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODPEDIDO, VENCPARC01, VLRPARC01, VENCPARC02, VLRPARC02 FROM PARCPEDC "
                         "WHERE TIPOPEDIDO = '51'")),
              QStringList{S("00000090|10/04/2026|60.0000|10/05/2026|40.0000")});
    EXPECT_EQ(e->plano[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(e->plano[1].valor, D("40"));
    EXPECT_EQ(e->plano[2].vencimento, S("  /  /    "));
    // The quote's term is left for the instalments.
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(CODPRAZO, '-') FROM PEDIDOC")), QStringList{S("-")});
}

TEST_F(ImportaOrcamentoNF, RefusalsWriteNothing)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ImportaOrcamentoNF &)> banco;
        std::function<void(faturamento::DigitacaoPedido &, faturamento::PassosImportacao &)> tela;
        const char *mensagem;
    };
    const std::vector<Caso> casos = {
        {"another client typed",
         {},
         [](faturamento::DigitacaoPedido &e, faturamento::PassosImportacao &) {
             e.cab.cliente.texto = S("00000008");
         },
         "O cliente do orçamento é diferente do cliente que você já informou!\rA importação não será "
         "efetuada!"},
        {"quote without client",
         [](ImportaOrcamentoNF &t) { t.exec("UPDATE ORCCABE SET CODCLIENTE = NULL"); },
         {},
         "O orçamento que você deseja importar não é de um cliente cadastrado!\rVocê terá que colocar uma "
         "código de "
         "cliente no orçamento\rantes de fazer a importação."},
        {"service item under a sale",
         [](ImportaOrcamentoNF &t) { t.item("000012", "1", "30"); },
         {},
         "O tipo de operação selecionado não permite importar orçamento com itens de serviço."},
        {"no CFOP of the operation for the CST",
         [](ImportaOrcamentoNF &t) {
             t.exec("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5405')");
         },
         {},
         "Ocorreu um erro durante a importação do orçamento:\rO(s) CFOP(s) da nota não esta(ão) "
         "cadastrado(s) para "
         "o\rCódigo Tributário do produto 000010.\rEssa importação será cancelada."},
        {"an error inside the transaction",
         {},
         [](faturamento::DigitacaoPedido &, faturamento::PassosImportacao &p) {
             p.falhaTeste = [] { throw shell::ErroNegocio(S("disco cheio")); };
         },
         "Ocorreu um erro durante a importação do orçamento:\rdisco cheio"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
             "MOVATUAL) VALUES "
             "('SN1', '000010', '01', '01', 'NF1', '0', 'S')");
        if (c.banco)
            c.banco(*this);
        auto e = abre();
        faturamento::PassosImportacao p;
        if (c.tela)
            c.tela(*e, p);
        const ResultadoImportacao r = importa(*e, p);
        EXPECT_FALSE(r.importado);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(nada(), QStringList{S("0|0|1|0")});
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(DOCTORESERVA, '-') FROM CONTSER")),
                  QStringList{S("-")});
    }
}

// The chosen items with their serials, and the lots asked before the write, go with the order or not at all.
TEST_F(ImportaOrcamentoNF, ChosenItemsSerialsAndLotsInTheSameTransaction)
{
    parametro("PARANF", "IMPORTCOMPITENS", "S");
    parametro("PARAFAT", "CONTROLELOTE", "S");
    exec("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000011'");
    exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
         "VALUES "
         "('SN1', '000010', '01', '01', 'NF1', '0', 'S')");
    for (const bool falha : {true, false}) {
        SCOPED_TRACE(falha);
        auto e = abre();
        estoque::TOrcamentoImportado escolha;
        escolha.CodOrc = S("00000300");
        escolha.CodEmpresa = S("01");
        estoque::ItemOrcImportado a;
        a.codProd = S("000010");
        a.codGrade = S("0000");
        a.quantidade = D("1");
        a.precoUnit = D("60");
        a.seriais = S("SN1;");
        estoque::ItemOrcImportado b = a;
        b.codProd = S("000011");
        b.quantidade = D("2");
        b.precoUnit = D("20");
        b.seriais.clear();
        escolha.Itens = {a, b};
        faturamento::PassosImportacao p;
        QStringList pedidos;
        p.informaLotes = [&](faturamento::DigitacaoPedido &en) {
            for (const auto &l : en.MvLotesTmp())
                pedidos << l.codProd + S("|") + l.quantidade.texto(2);
            auto col = std::make_unique<estoque::TColProdsLotes>();
            auto prod = std::make_unique<estoque::TProdColLotes>();
            prod->PAtribuiCodProd(S("000011"));
            auto lotes = std::make_unique<estoque::TColLotes>();
            auto lote = std::make_unique<estoque::TLotes>();
            lote->PAtribuiCodLote(S("L7"));
            lote->PAtribuiQuantidade(D("2"));
            lotes->FAdicionaLote(std::move(lote));
            prod->PAtribuiLotes(std::move(lotes));
            col->FAdicionaProduto(std::move(prod));
            return col;
        };
        if (falha)
            p.falhaTeste = [] { throw shell::ErroNegocio(S("falha")); };
        const ResultadoImportacao r = faturamento::FImportaOrcamento(*e, escolha, p);
        EXPECT_EQ(r.importado, !falha) << r.texto.toStdString();
        EXPECT_EQ(pedidos, QStringList{S("000011|2.00")});
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(DOCTORESERVA, '-') FROM CONTSER")),
                  QStringList{falha ? S("-") : S("00000090")});
        EXPECT_EQ(
            teste::linhasTexto(*cx, S("SELECT DOCUMENTO || '|' || CODPROD || '|' || CODLOTE FROM MVLOTES")),
            falha ? QStringList{} : QStringList{S("00000090|000011|L7")});
    }
}

// The quote's items confirmed before the write as the counter order's are: the import stops with the
// rows, nothing written; run again with them, the CST and CFOP the clerk changed are the ones written.
TEST_F(ImportaOrcamentoNF, CfopsConfirmedBeforeTheWrite)
{
    parametro("PARANF", "IMPORTACFOPORCPDV", "S");
    daOperacao("001", "NOP", S("5102/6102"));
    auto e = abre();
    faturamento::PassosImportacao passos;
    passos.confirmaCfops = true;
    ResultadoImportacao r = importa(*e, passos);
    EXPECT_FALSE(r.importado);
    ASSERT_TRUE(r.pedeCfops);
    ASSERT_EQ(r.pedeCfops->size(), 2u);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});
    std::vector<faturamento::ItemCfop> linhas = *r.pedeCfops;
    linhas[1].cfop = S("6102");
    passos.cfopsConfirmados = linhas;
    r = importa(*e, passos);
    ASSERT_TRUE(r.importado) << r.texto.toStdString();
    EXPECT_FALSE(r.pedeCfops);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, CFOP FROM PEDIDOI ORDER BY CODPROD")),
              (QStringList{S("000010|5102"), S("000011|6102")}));
}

// Rule "S": a short item stops the import, nothing written, with the quantity whose release the form
// asks; run again with the password the item comes in, remembered by the entry with what it let past
// stock; with a wrong text or the prompt cancelled the item stays out and nothing is kept.
TEST_F(ImportaOrcamentoNF, ShortItemReleasedByPassword)
{
    const struct
    {
        const char *senha; // null: the prompt cancelled
        bool libera;
    } casos[] = {{"LIB1", true}, {"ERRADA", false}, {nullptr, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.senha ? c.senha : "cancelled");
        SetUp();
        daOperacao("001", "ATUALEST", S("S"));
        parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
        seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('01', "
             "'000010', '0000', 5, 0)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('01', "
             "'000011', '0000', 1, 0)");
        auto e = abre();
        faturamento::PassosImportacao passos;
        ResultadoImportacao r = importa(*e, passos);
        EXPECT_FALSE(r.importado);
        ASSERT_TRUE(r.pedeLiberacao);
        EXPECT_EQ(r.pedeLiberacao->codProd, S("000011"));
        EXPECT_EQ(r.pedeLiberacao->quantidade, D("2"));
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});
        EXPECT_TRUE(e->ProdutosAutoriz().vazia());
        passos.liberacoes.push_back(
            {*r.pedeLiberacao, c.senha ? std::optional(QString::fromLatin1(c.senha)) : std::nullopt});
        r = importa(*e, passos);
        ASSERT_TRUE(r.importado) << r.texto.toStdString();
        EXPECT_FALSE(r.pedeLiberacao);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI ORDER BY CODPROD")),
                  c.libera ? (QStringList{S("000010"), S("000011")}) : QStringList{S("000010")});
        QStringList liberadas, semEstoque;
        for (const faturamento::QuantidadeProduto &q : e->ProdutosAutoriz().linhas())
            liberadas << q.codProd + S("|") + q.quantidade.texto(0);
        for (const faturamento::QuantidadeProduto &q : e->ProdutosSemEst().linhas())
            semEstoque << q.codProd + S("|") + q.quantidade.texto(0);
        EXPECT_EQ(liberadas, c.libera ? QStringList{S("000011|2")} : QStringList{});
        EXPECT_EQ(semEstoque, c.libera ? QStringList{S("000011|2")} : QStringList{});
    }
}

TEST_F(ImportaOrcamentoNF, StockRulesLeaveItemsOut)
{
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('01', "
         "'000010', "
         "'0000', 5, 0)");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('01', "
         "'000011', "
         "'0000', 1, 0)");
    auto e = abre();
    const ResultadoImportacao r = importa(*e);
    ASSERT_TRUE(r.importado);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI")), QStringList{S("000010")});
    ASSERT_FALSE(r.avisos.empty());
    EXPECT_EQ(r.avisos.back().texto,
              S("A Configuração da NF está para bloquear produto sem estoque.\rO produto 000011 "
                "do Orçamento 00000300, não possui estoque e não será importado."));
}

} // namespace
