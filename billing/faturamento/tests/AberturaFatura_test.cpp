#include "billing/faturamento/AberturaFatura.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

TEST(EmissaoNota, ServiceOperationGoesAsNfseWhenBothAreConfigured)
{
    struct Caso
    {
        bool nfe, nfse;
        const char *tp;
        Emissao esperado;
    };
    const Caso casos[] = {
        {true, true, "1", {false, true}},  {true, true, "2", {true, false}},
        {true, false, "1", {true, false}}, {false, true, "2", {false, false}},
        {false, true, "1", {false, true}}, {false, false, "1", {false, false}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FEmissaoNota(c.nfe, c.nfse, S(c.tp)), c.esperado) << c.nfe << c.nfse << c.tp;
}

TEST(SerieNota, FromTheBranchAndNeverFromAnEarlierOrder)
{
    const SeriesFilial propria{S("7"), S("S1"), S("X9")};
    const SeriesFilial vazia{};
    struct Caso
    {
        const char *nome;
        bool nfse;
        std::optional<SeriesFilial> filial;
        bool serieD;
        SerieNota esperado;
    };
    const Caso casos[] = {
        {"service invoice, branch series", true, propria, false, {S("S1"), S("D")}},
        {"service invoice, none of the branch", true, vazia, false, {S("A"), S("D")}},
        {"service invoice, branch not found", true, std::nullopt, false, {S("A"), S("D")}},
        {"branch series", false, propria, false, {S("7"), S("X")}},
        {"Série D ticked", false, vazia, true, {S("D"), S("D")}},
        {"single series", false, vazia, false, {S("U"), S("D")}},
        // An earlier service invoice's "A" never reaches an order whose branch is not found.
        {"branch not found", false, std::nullopt, true, {S("U"), S("D")}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FSerieNota(c.nfse, c.filial, c.serieD), c.esperado) << c.nome;
}

TEST(ImprimirInicial, OperationFirstThenTheInstallationDefault)
{
    EXPECT_TRUE(FImprimirInicial(S("S"), S("N")));
    EXPECT_FALSE(FImprimirInicial(S("N"), S("S")));
    EXPECT_FALSE(FImprimirInicial(S(""), S("N")));
    EXPECT_TRUE(FImprimirInicial(S(""), S("")));
    EXPECT_TRUE(FImprimirInicial(S(" "), S("S")));
}

TEST(CodDocto, InvoiceDuplicataOrOrderDocument)
{
    ParametrosDocto p;
    p.tipoDoctoNf = S("NF");
    p.tipoDoctoPed = S("PD");
    p.tipoDoctoNfS = S("NS");
    p.numerDp = D("41");
    struct Caso
    {
        bool imprimir;
        const char *tipoNumRec, *tp, *nota, *esperado;
    };
    const Caso casos[] = {
        {true, "N", "2", "", "NF/"},         {true, "N", "2", "00000456", "NF/00000456"},
        {true, "S", "2", "", "NF/00000042"}, {true, "S", "1", "", "NS/00000042"},
        {true, "N", "1", "", "NS/"},         {false, "N", "2", "00000456", "PD/00000123"},
    };
    for (const Caso &c : casos) {
        p.tipoNumRec = S(c.tipoNumRec);
        EXPECT_EQ(FCodDocto(c.imprimir, p, S(c.tp), S(c.nota), S("123")), S(c.esperado)) << c.esperado;
    }
    p.tipoDoctoNfS.clear();
    p.tipoNumRec = S("S");
    EXPECT_EQ(FCodDocto(true, p, S("1"), {}, S("123")), S("NF/00000042"));
}

TEST(DefaultImprimir, OnlyLevelThree)
{
    EXPECT_TRUE(FPodeMudarDefaultImprimir(S("3")).aceita());
    for (const char *n : {"0", "1", "2", ""})
        EXPECT_EQ(FPodeMudarDefaultImprimir(S(n)).texto, kMsgDefaultImprimirSemNivel) << n;
}

TEST(Receituarios, PrefixedAndCommaSeparated)
{
    EXPECT_EQ(FRetornaReceituarios({S("12"), S(" 34 ")}), S("NUM. DO RECEITUÁRIO: 12, 34"));
    EXPECT_EQ(FRetornaReceituarios({}), QString());
}

TEST(CamposLivres, OnlyTheCaptionedFieldsAndThePageWhenAny)
{
    std::array<QString, 9> legendas{};
    EXPECT_FALSE(FCamposLivres(legendas).paginaVisivel);
    legendas[1] = S("Placa");
    legendas[4] = S("Km");
    const CamposLivres c = FCamposLivres(legendas);
    EXPECT_TRUE(c.paginaVisivel);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(c.visivel[i], i == 1 || i == 4) << i;
}

// --- The opening pass ---

ItemPassagem item(const char *cod, const char *qtde, std::optional<EstoqueLinha> estoque)
{
    ItemPassagem i;
    i.codProd = S(cod);
    i.codGrade = S("0000");
    i.unidadeSaida = i.unidadeSaidaProduto = S("UN");
    i.quantidade = i.qtdeUnidPadrao = D(qtde);
    i.estoque = estoque;
    return i;
}

ParametrosPassagem parametros(const char *acao)
{
    ParametrosPassagem p;
    p.acaoNFSemEstoque = S(acao);
    p.atualEst = true;
    p.tpOperacao = S("2");
    p.decimaisQtde = 2;
    return p;
}

TEST(PassaItens, ShortageListAndWhatEachActionDoes)
{
    const std::vector<ItemPassagem> itens = {item("000010", "5", EstoqueLinha{D("10"), D("0")}),
                                             item("000011", "3", EstoqueLinha{D("4"), D("2")}),
                                             item("000012", "1", std::nullopt)};
    struct Caso
    {
        const char *acao, *tp;
        bool atualEst;
        AcaoSemEstoque acaoEsperada;
        bool lista;
    };
    const Caso casos[] = {
        {"A", "2", true, AcaoSemEstoque::Segue, true},
        {"B", "2", true, AcaoSemEstoque::Bloqueia, true},
        {"S", "2", true, AcaoSemEstoque::PedeLiberacao, true},
        {"I", "2", true, AcaoSemEstoque::Segue, false},
        {"B", "2", false, AcaoSemEstoque::Segue, false},
        // An entry by own document collects the list but never shows it nor blocks.
        {"B", "A", true, AcaoSemEstoque::Segue, false},
    };
    for (const Caso &c : casos) {
        ParametrosPassagem p = parametros(c.acao);
        p.tpOperacao = S(c.tp);
        p.atualEst = c.atualEst;
        const ResultadoPassagem r = PPassaItens(itens, p);
        EXPECT_EQ(r.acao, c.acaoEsperada) << c.acao << c.tp;
        if (c.lista)
            EXPECT_EQ(r.mensagemEstoque, S("O(s) produto(s) abaixo não possui(em) estoque suficiente!\r"
                                           "000011/Grade 0000  000012/Grade 0000  "))
                << c.acao;
        else
            EXPECT_TRUE(r.mensagemEstoque.isEmpty()) << c.acao << c.tp;
    }
    const ResultadoPassagem s = PPassaItens(itens, parametros("S"));
    ASSERT_EQ(s.semEstoque.size(), 2u);
    EXPECT_EQ(s.semEstoque[0].codProd, S("000011"));
    EXPECT_EQ(s.semEstoque[0].quantidade, D("3"));
}

TEST(PassaItens, StockInTheStockProductsUnitWithWhatWasAlreadyTaken)
{
    // 2 boxes of 12 lower 24 units of 000020; 20 units are in stock and the entry already took 1 box.
    ItemPassagem caixa = item("000021", "2", EstoqueLinha{D("20"), D("0")});
    caixa.codProdBaixa = S("000020");
    caixa.multDivBaixa = S("M");
    caixa.fatorConvBaixa = D("12");
    caixa.qtdeJaBaixada = D("1");
    ResultadoPassagem r = PPassaItens({caixa}, parametros("B"));
    EXPECT_EQ(r.acao, AcaoSemEstoque::Segue) << r.mensagemEstoque.toStdString();

    caixa.qtdeJaBaixada = D("0");
    r = PPassaItens({caixa}, parametros("S"));
    ASSERT_EQ(r.semEstoque.size(), 1u);
    EXPECT_EQ(r.semEstoque[0].codProd, S("000020"));
    EXPECT_EQ(r.semEstoque[0].quantidade, D("24"));

    // No factor: told, and the item's own product is checked.
    caixa.fatorConvBaixa = D("0");
    r = PPassaItens({caixa}, parametros("A"));
    ASSERT_EQ(r.informacoes.size(), 1u);
    EXPECT_EQ(r.informacoes[0], kMsgBaixaSemFator);
    EXPECT_EQ(r.acao, AcaoSemEstoque::Segue);
}

TEST(PassaItens, RoundedHalfAwayAndOtherItemsDeducted)
{
    ItemPassagem i = item("000010", "2.005", EstoqueLinha{D("2.0049"), D("0")});
    ParametrosPassagem p = parametros("B");
    // 2.0049 → 2.00 against 2.005 → 2.01: short.
    EXPECT_EQ(PPassaItens({i}, p).acao, AcaoSemEstoque::Bloqueia);
    i.estoque = EstoqueLinha{D("2.005"), D("0")};
    EXPECT_EQ(PPassaItens({i}, p).acao, AcaoSemEstoque::Segue);
    i.outrosItens = D("1");
    EXPECT_EQ(PPassaItens({i}, p).acao, AcaoSemEstoque::Bloqueia);
    // Blocked quantities count unless the stock in transit is used.
    i.outrosItens = D("0");
    i.estoque = EstoqueLinha{D("3"), D("1")};
    EXPECT_EQ(PPassaItens({i}, p).acao, AcaoSemEstoque::Bloqueia);
    p.estoqueEmTransito = true;
    EXPECT_EQ(PPassaItens({i}, p).acao, AcaoSemEstoque::Segue);
    // Services without serials, "P" and "S" codes and the print mode are not checked.
    p.estoqueEmTransito = false;
    for (const char *cod : {"P00010", "S00010"}) {
        ItemPassagem x = i;
        x.codProd = S(cod);
        EXPECT_EQ(PPassaItens({x}, p).acao, AcaoSemEstoque::Segue) << cod;
    }
    ItemPassagem servico = i;
    servico.tipoProd = S("S");
    EXPECT_EQ(PPassaItens({servico}, p).acao, AcaoSemEstoque::Segue);
    servico.controleSerie = true;
    EXPECT_EQ(PPassaItens({servico}, p).acao, AcaoSemEstoque::Bloqueia);
    p.modoImpressao = true;
    EXPECT_EQ(PPassaItens({i}, p).acao, AcaoSemEstoque::Segue);
}

TEST(OutrosItensEstoque, OwnItemsAsTheyAreOthersConverted)
{
    const std::vector<OutroItemEstoque> outros = {
        {S("000020"), {}, {}, D("5"), D("0")},
        {S("000021"), S("000020"), S("M"), D("2"), D("12")},
        {S("000022"), S("000020"), S("D"), D("6"), D("3")},
        {S("000023"), S("000099"), S("M"), D("7"), D("2")},
    };
    EXPECT_EQ(FOutrosItensEstoque(S("000020"), outros), D("31"));
}

TEST(PassaItens, WeightsVolumesAndKits)
{
    ItemPassagem caixa = item("000010", "2", EstoqueLinha{D("100"), D("0")});
    caixa.unidadeSaida = S("CX");
    caixa.unidade = Unidade{false, D("12")};
    caixa.peso = D("0.5");
    ItemPassagem kit = item("000500", "1", std::nullopt);
    kit.kit = {{D("2"), D("1.5"), S("UN")}, {D("1"), D("3"), S("UN")}};
    ParametrosPassagem p = parametros("B");
    p.quantidadeTransp = true;
    const ResultadoPassagem r = PPassaItens({caixa, kit}, p, D("1"));
    EXPECT_EQ(r.pesoBruto, D("18"));          // 2 × 0.5 × 12, then 2 × 1.5 + 1 × 3
    EXPECT_EQ(r.qtdVolumes, D("28"));         // 1 kept, 2 × 12, then 2 + 1
    EXPECT_EQ(r.acao, AcaoSemEstoque::Segue); // a kit takes no part in the stock check
}

TEST(PassaItens, IcmsOnProfitRates)
{
    ItemPassagem i = item("000010", "2", EstoqueLinha{D("100"), D("0")});
    i.precoUnit = D("50");
    i.segmentoIcmLucro = S("001");
    i.percIcmMargemLucro = D("30");
    i.aliqInternaIcmLucro = D("18");
    ParametrosPassagem p = parametros("I");
    p.usarIcmLucroProduto = true;
    p.segmentoCliente = S("001");
    p.ufFilial = S("MG");
    struct Caso
    {
        const char *estado;
        std::optional<Decimal> aliquota;
        const char *linha;
    };
    const Caso casos[] = {
        {"MG", std::nullopt, "Aliq. 18.00   Valor icm lucro 23.40"},
        {"SP", D("12"), "Aliq. 12.00   Valor icm lucro 15.60"},
        {"XX", std::nullopt, "Aliq. 7.00   Valor icm lucro 9.10"},
    };
    for (const Caso &c : casos) {
        p.estadoCliente = S(c.estado);
        p.aliquotaEstadoCliente = c.aliquota;
        const ResultadoPassagem r = PPassaItens({i}, p);
        ASSERT_EQ(r.linhasIcmLucro.size(), 2) << c.estado;
        EXPECT_EQ(QString(r.linhasIcmLucro[0]).replace(QLatin1Char(','), QLatin1Char('.')),
                  S("Produto 000010 Base calculo 130.00"));
        EXPECT_EQ(QString(r.linhasIcmLucro[1]).replace(QLatin1Char(','), QLatin1Char('.')), S(c.linha))
            << c.estado;
    }
    p.segmentoCliente = S("002");
    EXPECT_TRUE(PPassaItens({i}, p).linhasIcmLucro.isEmpty());
}

TEST(PaginasLote, CountedThenPlaced)
{
    // 10 lines a page, 9 items of which 3 with lots, 9 lines counted: 12 lines, 2 pages.
    const std::vector<bool> lotes = {false, true, false, false, true, false, false, true, false};
    int paginas = 0, linhas = 9;
    PCalNumPaginasLote(paginas, 10, linhas, lotes, 5);
    EXPECT_EQ(linhas, 12);
    EXPECT_EQ(paginas, 2);

    // Without the layout's lot row nothing changes.
    paginas = 7;
    linhas = 9;
    PCalNumPaginasLote(paginas, 10, linhas, lotes, std::nullopt);
    PCalNumPaginasLote(paginas, 10, linhas, lotes, 0);
    EXPECT_EQ(paginas, 7);
    EXPECT_EQ(linhas, 9);

    // Few lines: one page at least.
    paginas = 0;
    linhas = 0;
    PCalNumPaginasLote(paginas, 10, linhas, {false, false}, 3);
    EXPECT_EQ(paginas, 1);
}

} // namespace
