#include "pdv/encerramento/Rentabilidade.h"

#include "pdv/encerramento/GradeRentabilidade.h"
#include "pdv/encerramento/LiberacaoFechamento.h"

#include "pdv/tests/support/BaseEncerramento.h"
#include "tests/support/Respondendo.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace pdv;

namespace {

const QDate kVenda(2026, 3, 10);

class Rentabilidade : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        exec("UPDATE COMPPROD SET PRECOCUSTO = 4, PRECOMEDIO = 4.5 WHERE CODPROD = '000010'");
        exec("UPDATE COMPPROD SET PRECOCUSTO = 6, PRECOMEDIO = 6.5 WHERE CODPROD = '000011'");
        parametro("PARAPDV", "INCLUICOMISSAORENTABILIDADE", "S");
        parametro("PARAPDV", "TXJUROSCH", "0");
        exec("UPDATE VENDEND SET COMISSAO = 5 WHERE CODVENDEDOR = '0001'");
    }

    void movimento(const char *data, const char *documento, int sequencia, const char *custo)
    {
        exec(S("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
               "TIPOMOV, DOCUMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO) VALUES ('01', '000010', '0000', :D, "
               "'C', "
               "'00000007', '01', :DOC, :S, :C, :C)"),
             {{S("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
              {S("DOC"), QString::fromLatin1(documento)},
              {S("S"), sequencia},
              {S("C"), D(custo)}});
    }
    void gerencial(const char *data, const char *custo)
    {
        exec(S("INSERT INTO CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA, PRECOCUSTO) VALUES ('01', "
               "'000010', '0000', :D, :C)"),
             {{S("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}, {S("C"), D(custo)}});
    }

    // Stored order 00000050 of 10/03/2026 with its freight, total and commission.
    CabecalhoRentabilidade pedidoGravado(const char *frete = "0", const char *total = "60",
                                         const char *comissao = "0")
    {
        exec(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, CODCLIENTE, CODVENDEDOR, "
               "COMISSAO, FRETE, TOTALPEDIDO, VLRACRESCIMO) VALUES ('01', '55', '00000050', :D, '00000007', "
               "'0001', :C, :F, :T, 0)"),
             {{S("D"), kVenda}, {S("C"), D(comissao)}, {S("F"), D(frete)}, {S("T"), D(total)}});
        return *FLeCabecalhoRentabilidade(*cx, S("01"), S("00000050"));
    }
    void itemGravado(const char *produto, const char *qtd, const char *preco)
    {
        exec(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
               "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '55', '00000050', '00000007', :P, '0000', "
               ":Q, "
               ":PU, 0)"),
             {{S("P"), QString::fromLatin1(produto)}, {S("Q"), D(qtd)}, {S("PU"), D(preco)}});
    }
    void encerramento(const char *dinheiro, const char *desconto = "0", const char *convenio = "0")
    {
        exec(
            S("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRDINHEIRO, VLRDESCONTO, "
              "VLRCONVENIO, VLRTROCO, VLRCHEQUE, VLRRECEBER, VLRFINANC, VLRCHPREDATADO) VALUES ('01', '55', "
              "'00000050', '00000007', :V, :DS, :CV, 0, 0, 0, 0, 0)"),
            {{S("V"), D(dinheiro)}, {S("DS"), D(desconto)}, {S("CV"), D(convenio)}});
    }
    ItemRentabilidade item(const CabecalhoRentabilidade &cab, const char *produto)
    {
        for (const ItemRentabilidade &i : FLeItensRentabilidade(*cx, cab))
            if (i.codProd == QLatin1String(produto))
                return i;
        return {};
    }
};

TEST_F(Rentabilidade, CustoUnitarioPorTipo)
{
    struct Caso
    {
        const char *nome;
        int tipoCusto;
        std::vector<std::tuple<const char *, const char *, int, const char *>> movimentos;
        const char *custo;
    } casos[] = {
        {"atual", 1, {{"2026-03-01", "A", 1, "9"}}, "4"},
        {"primeiro movimento depois da venda", 2, {{"2026-03-11", "A", 1, "9"}}, "4"},
        {"dois no mesmo dia: a maior sequência",
         2,
         {{"2026-03-01", "A", 7, "8"}, {"2026-03-01", "B", 3, "7"}, {"2026-02-01", "C", 9, "5"}},
         "8"},
        {"o do dia da venda", 2, {{"2026-03-10", "A", 1, "3"}, {"2026-03-12", "B", 1, "9"}}, "3"},
        {"médio sem movimento", 3, {}, "4.5"},
        {"médio atual", 4, {{"2026-03-01", "A", 1, "9"}}, "4.5"},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM MVGERAL");
        parametro("PARARENTABILIDADE", "TIPOCUSTO", QString::number(c.tipoCusto));
        for (const auto &[data, doc, seq, custo] : c.movimentos)
            movimento(data, doc, seq, custo);
        // The ledger's triggers move the product's costs: set them after the movements.
        exec("UPDATE COMPPROD SET PRECOCUSTO = 4, PRECOMEDIO = 4.5 WHERE CODPROD = '000010'");
        TdmRentabilidade dm(*cx, sessao);
        EXPECT_EQ(dm.FCustoUnitario(S("01"), S("000010"), S("0000"), kVenda), D(c.custo)) << c.nome;
    }
}

// The management cost in force on the sale's date, not whichever row comes first.
TEST_F(Rentabilidade, CustoGerencialUltimoAteADataDaVenda)
{
    parametro("PARARENTABILIDADE", "TIPOCUSTO", "5");
    gerencial("2026-01-01", "5");
    gerencial("2026-03-01", "7");
    gerencial("2026-05-01", "9");
    TdmRentabilidade dm(*cx, sessao);
    EXPECT_EQ(dm.FCustoUnitario(S("01"), S("000010"), S("0000"), kVenda), D("7"));
    EXPECT_EQ(dm.FCustoUnitario(S("01"), S("000010"), S("0000"), QDate(2025, 12, 1)), Decimal());
}

TEST_F(Rentabilidade, PedidoGravadoArredondaEPoeOFrete)
{
    parametro("PARARENTABILIDADE", "TIPOCOMISSAO", "1");
    exec("UPDATE PRODUTO SET CUSTOOPERC = 0, COMISSAO = 0 WHERE CODPROD = '000010'");
    const CabecalhoRentabilidade cab = pedidoGravado("15", "12.56", "3");
    itemGravado("000010", "1.256", "10");
    encerramento("27.56");
    const CustosRentabilidade custos{D("10"), D("2"), D("1"), D("15")};

    const ResultadoRentabilidade r = FRentabilidadePedidoGravado(*cx, sessao, cab, custos, Decimal());
    ASSERT_EQ(r.linhas.size(), 2u);
    const FigurasRentabilidade &p = r.linhas[0].figuras;
    EXPECT_EQ(p.Quantidade, D("1.26"));
    EXPECT_EQ(p.ValorLiquido, D("12.56"));
    // CustoOperc 0: the installation's 10 percent.
    EXPECT_EQ(p.CustoOperUnitario, D("1.00"));
    // TIPOCOMISSAO 1, no product commission: the order's 3 percent before the seller's 5.
    EXPECT_EQ(p.ValorComissao, D("0.38"));
    EXPECT_EQ(p.CustosDiretosVenda, D("0.25"));
    for (const Decimal &v : {p.CustoAquisicao, p.MargemBruta, p.RentabilidadeBruta, p.TotalValorLiquido})
        EXPECT_EQ(v, v.arredondado(2));

    const FigurasRentabilidade &f = r.linhas[1].figuras;
    EXPECT_TRUE(r.linhas[1].frete);
    EXPECT_EQ(f.Quantidade, D("1"));
    EXPECT_EQ(f.CustoUnitario, D("15"));
    EXPECT_EQ(f.ValorLiquido, D("15"));
    EXPECT_EQ(f.CustoOperUnitario, Decimal());
    EXPECT_EQ(f.MargemBruta, Decimal());
    EXPECT_EQ(r.totais.TotalValorLiquido, D("27.56"));
}

TEST_F(Rentabilidade, SemIncluiComissaoNaoHaComissao)
{
    parametro("PARAPDV", "INCLUICOMISSAORENTABILIDADE", "N");
    parametro("PARARENTABILIDADE", "TIPOCOMISSAO", "3");
    const CabecalhoRentabilidade cab = pedidoGravado("0", "20", "3");
    itemGravado("000010", "2", "10");
    encerramento("20");
    const ResultadoRentabilidade r = FRentabilidadePedidoGravado(*cx, sessao, cab, {}, Decimal());
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].figuras.ValorComissao, Decimal());
}

// An order whose items add up to nothing, or a line without quantity, spreads nothing and does not
// stop on a division by zero.
TEST_F(Rentabilidade, TotaisZeradosNaoDividem)
{
    const CabecalhoRentabilidade cab = pedidoGravado("0", "0");
    itemGravado("000010", "0", "10");
    encerramento("0", "5");
    TdmRentabilidade dm(*cx, sessao);
    FigurasRentabilidade f;
    ASSERT_NO_THROW(dm.PCalculaRentabilidadePedido(TipoLinhaRentabilidade::Produto, {D("10"), {}, {}, {}},
                                                   item(cab, "000010"), cab, f, Decimal()));
    EXPECT_EQ(f.ValorLiquido, Decimal());
    EXPECT_EQ(f.CustoOperUnitario, Decimal());
    EXPECT_EQ(f.RentabilidadeOperacional, Decimal());

    EstadoEncerramento e;
    FigurasRentabilidade v;
    // TotalVenda - Frete + Desconto is 0.
    ASSERT_NO_THROW(dm.PCalculaRentabilidadeItem(TipoLinhaRentabilidade::Produto, S("0001"),
                                                 {D("10"), {}, {}, {}}, e, Decimal(), v, kVenda, S("000010"),
                                                 S("000"), Decimal(), D("10"), D("5"), D("0"), D("5")));
    EXPECT_EQ(v.ValorLiquido, Decimal());
    EXPECT_EQ(v.CustoOperUnitario, Decimal());
    EXPECT_EQ(v.RentabilidadeOperacionalPedido, Decimal());
}

// Two agreements on one order: each title is priced once, at its own agreement's fee.
TEST_F(Rentabilidade, ConvenioPeloProprioConvenio)
{
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00009001', 'CONV A')");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00009002', 'CONV B')");
    exec("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, PERCDESC, TAXAMENSALANTECIP) VALUES ('0001', 'A', "
         "'00009001', 5, 0)");
    exec("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, PERCDESC, TAXAMENSALANTECIP) VALUES ('0002', 'B', "
         "'00009002', 2, 0)");
    const CabecalhoRentabilidade cab = pedidoGravado("0", "400");
    itemGravado("000010", "40", "10");
    encerramento("0", "0", "400");
    for (const char *conv : {"0001", "0002"})
        exec(S("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) "
               "VALUES "
               "('01', '55', '00000050', :C, '123', 200)"),
             {{S("C"), QString::fromLatin1(conv)}});
    for (const char *cli : {"00009001", "00009002"})
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
               "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', :C, 'CV', '0000005001', '5500000050', :D, :D, 200)"),
             {{S("C"), QString::fromLatin1(cli)}, {S("D"), kVenda}});
    TdmRentabilidade dm(*cx, sessao);
    const PagamentoPedidoRentabilidade p = dm.FPagamentoPedido(cab);
    EXPECT_EQ(p.titulosConvenio.size(), 2u);
    EXPECT_EQ(FCustoFinanceiroPedido(p).custo, D("14"));
}

// The closing's payment in memory: a receivable term and its boleto fee enter the figures.
TEST_F(Rentabilidade, EncerramentoEmMemoria)
{
    parametro("PARAPDV", "TXJUROSCH", "0.03");
    parametro("PARARENTABILIDADE", "TIPOCOMISSAO", "2");
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, TIPOINTEGRACAO, TIPOVENDA, TXEMISSAOBOLETO) "
         "VALUES "
         "('030', '30 DIAS', 30, 3, 1, 2)");
    EstadoEncerramento e;
    e.TotalGeral = D("60");
    e.TotalVenda = D("60");
    e.TotalReceber = D("60");
    VendaRentabilidade venda;
    venda.codVendedor = S("0001");
    venda.codPrazo = S("030");
    venda.comissao = D("3");
    venda.dataPedido = venda.dataReceber = kVenda;
    venda.linhas = {{S("000010"), S("A"), D("2"), D("10")}, {S("000011"), S("B"), D("4"), D("10")}, {}};
    const CustosRentabilidade custos{D("10"), Decimal(), Decimal(), D("15")};

    const ResultadoRentabilidade r = FRentabilidadeEncerramento(*cx, sessao, e, venda, custos);
    ASSERT_EQ(r.linhas.size(), 2u);
    const Decimal custoFinanceiro = FCustoDesconto(D("60"), FTaxaDiaria(D("0.03")), 30);
    EXPECT_EQ(r.linhas[0].figuras.DescontoFinanceiro, D("20") * (custoFinanceiro / D("60")));
    EXPECT_EQ(r.linhas[0].figuras.EmissaoDocumento, D("2") / D("60") * D("20"));
    EXPECT_EQ(r.linhas[0].figuras.ValorComissao, D("0.6"));
    EXPECT_EQ(r.totais.TotalValorLiquido, D("60"));
    // Acquisition 2 x 4 + 4 x 6 plus 10 percent operational; commission 3 percent; the term's cost.
    const Decimal margem = D("60") - D("32") - D("6") - D("1.8") - D("2") - custoFinanceiro;
    EXPECT_NEAR(r.RentabilidadeOperacionalVenda.paraDouble(), (margem * D("100") / D("60")).paraDouble(),
                1e-9);
    EXPECT_EQ(RentabilidadeOperacionalVenda(*cx, sessao, e, venda, custos), r.RentabilidadeOperacionalVenda);
}

// The closing's gate on the sale's own figure: below the planned percent it asks for the release.
TEST_F(Rentabilidade, PortaoDoEncerramento)
{
    parametro("PARARENTABILIDADE", "PERCRENTDESEJADO", "15");
    struct Caso
    {
        const char *custo;
        bool pergunta;
    } casos[] = {{"4", false}, {"9", true}};
    for (const Caso &c : casos) {
        exec(S("UPDATE COMPPROD SET PRECOCUSTO = :C"), {{S("C"), D(c.custo)}});
        EstadoEncerramento e;
        e.TotalGeral = e.TotalVenda = D("60");
        PedidoAEncerrar p = pedido();
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = D("60");
        pg.totalDinheiro = pg.valorPago = D("60");
        pg.pagamentoAVista = true;
        pg.codCliente = S("00000007");
        pg.rentabilidadeAtiva = true;
        QStringList perguntas;
        RespostasEncerramento r;
        r.rentabilidade = FRentabilidadeDoEncerramento(*cx, sessao, e, p);
        ServicoEncerramento servico(*cx, sessao);
        const ResultadoFechamento f = teste::respondendo(
            r.respostas,
            [&](const QString &q) {
                perguntas << q;
                return false;
            },
            [&] { return servico.encerra(pg, p, r); });
        EXPECT_EQ(perguntas.size(), c.pergunta ? 1 : 0) << c.custo;
        EXPECT_EQ(f.gravado, !c.pergunta) << c.custo << " " << f.texto.toStdString();
    }
}

// A stored financing of integration 4: the plan's rows priced without the retention fee; a quote's
// financing under the same number is not the sale's.
TEST_F(Rentabilidade, FinanciamentoGravado)
{
    parametro("PARAPDV", "TXJUROSCH", "0.03");
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOINTEGRACAO) VALUES ('040', 'FINANC', 4)");
    exec("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, DIASCOMPENSACAO, CODPRAZO) VALUES ('0001', "
         "'FIN', 30, "
         "'040')");
    exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, TAXARETENCAO, NUMPARC, ENTRADA) "
         "VALUES "
         "('0001', '02', '0010', 2, 10, 'N')");
    const CabecalhoRentabilidade cab = pedidoGravado("0", "1000");
    exec("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRFINANC) VALUES ('01', '55', "
         "'00000050', '00000007', 1000)");
    const auto financiamento = [&](const char *tipo, const char *plano) {
        exec(S("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, "
               "DESCFORMAPGTO, VALORMENSALIDADE) VALUES ('01', '00000050', :T, '0001', :P, "
               "'Cheque_Pre_Datado', 100)"),
             {{S("T"), QString::fromLatin1(tipo)}, {S("P"), QString::fromLatin1(plano)}});
    };
    struct Caso
    {
        const char *nome;
        bool orcamentoAntes; // the quote's row written before the sale's
    };
    for (const Caso &c : {Caso{"so a venda", false}, Caso{"orcamento de mesmo numero", true}}) {
        exec("DELETE FROM FINANCIAMENTO");
        if (c.orcamentoAntes)
            financiamento("99", "0099");
        financiamento("55", "0010");
        TdmRentabilidade dm(*cx, sessao);
        const CustoFinanceiro cf = FCustoFinanceiroPedido(dm.FPagamentoPedido(cab));
        EXPECT_EQ(cf.custo, FCustoDesconto(D("980"), FTaxaDiaria(D("0.03")), 30)) << c.nome;
        EXPECT_EQ(cf.taxaUltimaParcela, D("20")) << c.nome;
    }
}

// A release asked while the order is closed: with the profitability on, the request tells the
// manager what the sale earns, line by line with its freight; off, or outside the closing, the
// plain item list stays.
TEST_F(Rentabilidade, RequisicaoPeloParametroEPeloEncerramento)
{
    EstadoEncerramento e;
    e.TotalGeral = D("65");
    e.TotalVenda = D("65");
    PedidoAEncerrar p = pedido();
    p.pedido.cabecalho.frete = D("5");
    p.pedido.itens.push_back(itemPedido("000010", "1"));
    p.pedido.itens.back().codProd = S("X10"); // no code of a product: not a line of the block
    DadosEncerramento dados;
    dados.pedido = p.pedido;
    dados.totalVenda = D("65");
    struct Caso
    {
        const char *ativa;
        bool encerramento;
        bool bloco;
    } casos[] = {{"N", true, false}, {"S", false, false}, {"S", true, true}};
    for (const Caso &c : casos) {
        parametro("PARARENTABILIDADE", "ATIVARENTABILIDADE", c.ativa);
        const auto r = FRentabilidadeDaRequisicao(*cx, sessao, c.encerramento ? &e : nullptr,
                                                  FVendaRentabilidade(p, sessao));
        ASSERT_EQ(r.has_value(), c.bloco) << c.ativa << c.encerramento;
        if (!c.encerramento)
            continue;
        const QString texto = FMontaDadosRequisVenda(*cx, sessao, dados, e, p, 7);
        EXPECT_EQ(texto.contains(S("--- Venda ---")), c.bloco) << c.ativa;
        EXPECT_EQ(texto.contains(S("Pr.Custo")), !c.bloco) << c.ativa;
        EXPECT_TRUE(texto.startsWith(S("Nº Liberação: 00000007\r\n"))) << c.ativa;
        if (!c.bloco)
            continue;
        ASSERT_EQ(r->linhas.size(), 3u);
        EXPECT_TRUE(r->linhas[0].produto.startsWith(S("000010 - ")));
        EXPECT_EQ(r->linhas[2].produto, S("FRETE"));
        EXPECT_EQ(r->linhas[2].valorBruto, D("5"));
        // Acquisition 2 x 4 and 4 x 6; the freight is its own cost.
        EXPECT_EQ(r->linhas[0].aquisicao + r->linhas[1].aquisicao, D("32"));
        EXPECT_EQ(r->venda, D("65"));
        EXPECT_TRUE(texto.contains(S(" Venda R$:          65,00 ")));
        EXPECT_TRUE(texto.contains(S("% Desconto.....:         0,00")));
    }
}

// Each request adds its lines from 0: a second request of the same sale tells the same totals.
TEST_F(Rentabilidade, RequisicaoSeguinteComecaDoZero)
{
    parametro("PARARENTABILIDADE", "ATIVARENTABILIDADE", "S");
    EstadoEncerramento e;
    e.TotalGeral = e.TotalVenda = D("60");
    const PedidoAEncerrar p = pedido();
    DadosEncerramento dados;
    dados.pedido = p.pedido;
    const QString primeira = FMontaDadosRequisVenda(*cx, sessao, dados, e, p, 1);
    const QString segunda = FMontaDadosRequisVenda(*cx, sessao, dados, e, p, 2);
    EXPECT_TRUE(primeira.contains(S(" Venda R$:          60,00 ")));
    EXPECT_EQ(segunda.mid(segunda.indexOf(u'\n')), primeira.mid(primeira.indexOf(u'\n')));
}

} // namespace
