#include "purchases/entrada/FormulasEntrada.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace compras;

namespace {

// Invoice of 1,100.00: 1,000.00 of goods, 50.00 freight, 50.00 charges; the item 10 x 20.00 less 2.00 per
// unit, IPI 10 %.
CabecalhoFormula cabecalho()
{
    CabecalhoFormula c;
    c.totalNf = D("1100");
    c.freteNf = D("50");
    c.encargos = D("50");
    c.totalIpi = D("100");
    c.cifFob = S("C");
    return c;
}

ItemFormula item()
{
    ItemFormula i;
    i.precoUnidSaida = D("20");
    i.descVlrUnidSaida = D("2");
    i.qtdUnidSaida = D("10");
    i.precoNf = D("20");
    i.descVlr = D("2");
    i.aliqIpi = D("10");
    i.aliqIcm = D("18");
    i.baseIcm = D("100");
    i.tipoFisc = S("1");
    i.substrib = S("N");
    return i;
}

ProdutoFormula produto()
{
    ProdutoFormula p;
    p.codProd = S("000100");
    p.lucro = {D("50"), D("0"), D("30"), D("40")};
    p.temCompProd = true;
    p.precoCusto = D("10");
    p.precoMedio = D("9");
    return p;
}

QString erroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const shell::ErroNegocio &x) {
        return x.texto();
    }
    return {};
}

} // namespace

TEST(FormulasEntradaTest, CustoPelaFormula)
{
    struct Caso
    {
        const char *formula;
        const char *custo;
    } casos[] = {
        {"", "0"},                         // no formula: no cost
        {"MF_PRECONF - MF_DESCVLR", "18"}, // the stock unit's price net of its discount
        {"MF_PRECONF * (1 + MF_ALIQIPI / 100)", "22"},
        // share 18 x 10 x 1.1 / (1100 - 50 - 50) = 0.198; freight per unit 0.198 x 50 / 10
        {"MF_PERCRATEIO * MF_FRETENF / MF_QTDUNIDSAIDA", "0.99"},
        {"MF_PRECONF + 0,5", "20.5"}, // a decimal comma in the text
        {"MF_PRECONF + 0.5", "20.5"}, // and a point: no locale in between
        {"MF_PRECONF + MF_ACRESCIMOCUSTO", "20"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FPrecoCusto(S(c.formula), cabecalho(), item(), produto(), VarianteCusto::Formula, {}),
                  D(c.custo))
            << c.formula;
}

TEST(FormulasEntradaTest, CustoRecusadoComAMensagemDoCusto)
{
    const QString inicio = S("Erro durante o cálculo do Preço Custo:\r");
    // A name in lower case is none of the store's.
    for (const char *formula : {"mf_preconf - MF_DESCVLR", "MF_PRECONF(1)", "MF_TIPOFISC * 2", "'ABC'"}) {
        const QString erro = erroDe(
            [&] { FPrecoCusto(S(formula), cabecalho(), item(), produto(), VarianteCusto::Formula, {}); });
        EXPECT_TRUE(erro.startsWith(inicio)) << formula << " " << erro.toStdString();
    }
    EXPECT_TRUE(erroDe([&] {
                    FPrecoCusto(S("MF_PRECONF(1)"), cabecalho(), item(), produto(), VarianteCusto::Formula,
                                {});
                }).contains(S("Identifier MF_PRECONF does not require parameters")));
}

TEST(FormulasEntradaTest, BaseZeroNaoDivide)
{
    CabecalhoFormula c = cabecalho();
    c.totalNf = D("100"); // 100 - 50 - 50 = 0
    const auto v = FVariaveisCusto(c, item(), produto());
    EXPECT_EQ(std::get<Decimal>(v.at(S("MF_PERCRATEIO"))), D("0"));
    EXPECT_EQ(FPrecoCusto(S("MF_PRECONF + MF_PERCRATEIO"), c, item(), produto(), VarianteCusto::Formula, {}),
              D("20"));
    // The fixed cost refuses with the cost's message instead of dividing by zero.
    const QString erro =
        erroDe([&] { FPrecoCusto({}, c, item(), produto(), VarianteCusto::CustoFixo, S("SP")); });
    EXPECT_TRUE(erro.startsWith(S("Erro durante o cálculo do Preço Custo:\r"))) << erro.toStdString();
    ItemFormula semQuantidade = item();
    semQuantidade.qtdUnidSaida = D("0");
    EXPECT_FALSE(erroDe([&] {
                     FPrecoCusto({}, cabecalho(), semQuantidade, produto(), VarianteCusto::CustoFixo,
                                 S("SP"));
                 }).isEmpty());
}

TEST(FormulasEntradaTest, Variantes)
{
    // Without IPI in the share: 18 x 10 / 1000.
    const auto v = FVariaveisCusto(cabecalho(), item(), produto(), VarianteCusto::RateioSemIPI);
    EXPECT_EQ(std::get<Decimal>(v.at(S("MF_PERCRATEIO"))), D("0.18"));
    // The fixed cost without ST: u 18, share 0.198, A = (50 + 50) x 0.198 / 10 = 1.98, T = 1.8,
    // W = 10 x 1.8 / 100 = 0.18, X = 1.98 + 18 + 1.8 = 21.78, cost X x 0.9075.
    EXPECT_EQ(FPrecoCusto({}, cabecalho(), item(), produto(), VarianteCusto::CustoFixo, S("MG")),
              D("19.76535"));
}

TEST(FormulasEntradaTest, CadaAvaliacaoComecaDoZero)
{
    // The freight bill's share of one item is not left for the next one's evaluation.
    CabecalhoFormula c = cabecalho();
    c.freteConhec = D("30");
    c.totalNfConhec = D("2200"); // this invoice carries half of the bill
    EXPECT_EQ(FPrecoCusto(S("MF_FRETECONHEC"), c, item(), produto(), VarianteCusto::Formula, {}), D("15"));
    EXPECT_EQ(FPrecoCusto(S("MF_FRETECONHEC"), cabecalho(), item(), produto(), VarianteCusto::Formula, {}),
              D("0"));
    // The suggestion has no cost addition.
    EXPECT_FALSE(
        erroDe([&] { FPrecoSugestao(S("MF_ACRESCIMOCUSTO"), cabecalho(), item(), produto(), 1); }).isEmpty());
}

TEST(FormulasEntradaTest, Sugestao)
{
    const QString formula = S("MF_PRECOCUSTO * (1 + MF_LUCRO / 100)");
    EXPECT_EQ(FPrecoSugestao(formula, cabecalho(), item(), produto(), 1), D("15"));
    EXPECT_EQ(FPrecoSugestao(formula, cabecalho(), item(), produto(), 3), D("13"));
    EXPECT_EQ(FPrecoSugestao({}, cabecalho(), item(), produto(), 1), D("0"));
    // LUCRO2 0: the second price is kept.
    EXPECT_TRUE(FPodeAtualizarPrecoVenda(formula, produto(), 1));
    EXPECT_FALSE(FPodeAtualizarPrecoVenda(formula, produto(), 2));
    EXPECT_TRUE(FPodeAtualizarPrecoVenda(S("MF_PRECOCUSTO * 2"), produto(), 2));
    // No COMPPROD row: 0 and the warning.
    ProdutoFormula semCusto = produto();
    semCusto.temCompProd = false;
    QString aviso;
    EXPECT_EQ(FPrecoSugestao(formula, cabecalho(), item(), semCusto, 1, &aviso), D("0"));
    EXPECT_EQ(aviso,
              S("Atenção: Impossível calcular a sugestão de preço de custo\rpara o produto000100 o mesmo "
                "não foi localizado no arquivo CompProd."));
    // The share with no discount: 20 x 10 x 1.1 / 1000.
    const auto v = FVariaveisSugestao(cabecalho(), item(), produto(), 1);
    EXPECT_EQ(std::get<Decimal>(v.at(S("MF_PERCRATEIO"))), D("0.22"));
}

TEST(FormulasEntradaTest, CodigoNaLista)
{
    struct Caso
    {
        const char *codigo, *lista;
        bool esta;
    } casos[] = {
        {"1", "10;20", false}, {"10", "10;20", true}, {"20", "10,20", true},    {"0", "10 20", false},
        {"901", "901", true},  {"", "901", false},    {"90", "901/902", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FCodigoNaLista(S(c.codigo), S(c.lista)), c.esta) << c.codigo << " in " << c.lista;
}
