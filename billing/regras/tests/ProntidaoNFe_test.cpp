#include "billing/regras/ProntidaoNFe.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace faturamento;

namespace {

ItemTributacao item(const char *codProd, const char *codTribut, const char *csosn = "0102")
{
    ItemTributacao i;
    i.codProd = S(codProd);
    i.codTribut = S(codTribut);
    i.codCsosn = S(csosn);
    i.cfop = S("5102");
    i.aliqIcm = D("18");
    i.baseIcm = D("100");
    i.precoUnit = D("10");
    return i;
}

} // namespace

TEST(ProntidaoNFe, ItensSemCodigoTributarioOnzePorLinha)
{
    std::vector<ItemTributacao> itens;
    QStringList codigos;
    for (int n = 1; n <= 12; ++n) {
        itens.push_back(item(qPrintable(QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))), ""));
        codigos << itens.back().codProd;
    }
    const QString primeira = codigos.mid(0, 11).join(QLatin1Char(','));
    const shell::Recusa r = FValidaTributacaoItens(itens, true, false, {});
    EXPECT_EQ(r.texto, S("O(s) produto(s) ") + primeira +
                           S(",\r000012, está(ão) sem a informação do código "
                             "tributário, altere para finalizar a venda."));
    EXPECT_EQ(r.campo, S("BtAltItem"));
    // Six codes on the last line break the line before the ending.
    EXPECT_EQ(FMensagemCodigosFaltando(codigos.mid(0, 6), true),
              S("O(s) produto(s) ") + codigos.mid(0, 6).join(QLatin1Char(',')) +
                  S(",\r está(ão) sem a informação do código de CSOSN, altere para finalizar a venda."));
}

TEST(ProntidaoNFe, CsosnSoNoSimplesComNFeECfopForaDoSimples)
{
    const std::vector<ItemTributacao> itens{item("000010", "000", ""), item("000011", "000")};
    EXPECT_TRUE(FValidaTributacaoItens(itens, false, true, {}).aceita());
    EXPECT_EQ(
        FValidaTributacaoItens(itens, true, true, {}).texto,
        S("O(s) produto(s) 000010, está(ão) sem a informação do código de CSOSN, altere para finalizar a "
          "venda."));
    int conferidos = 0;
    const auto cfop = [&conferidos](const ItemTributacao &i) {
        ++conferidos;
        return i.codProd == u"000011" ? shell::Recusa::de(S("CFOP não permitido")) : shell::Recusa{};
    };
    EXPECT_EQ(FValidaTributacaoItens(itens, true, false, cfop).texto, S("CFOP não permitido"));
    EXPECT_EQ(conferidos, 2);
    conferidos = 0;
    EXPECT_FALSE(FValidaTributacaoItens(itens, true, true, cfop).texto.isEmpty());
    EXPECT_EQ(conferidos, 0);
}

// The origin digit stays; CST 41 items lose their ICMS too; 30 and 60 are kept.
TEST(ProntidaoNFe, AjusteDoSimplesNacionalMantemAOrigem)
{
    std::vector<ItemTributacao> itens{item("000010", "100"), item("000011", "141"), item("000012", "060"),
                                      item("000013", "")};
    EXPECT_TRUE(FAjustaCSTSimplesNacional(itens, true, false, true));
    EXPECT_EQ(itens[0].codTribut, S("141"));
    EXPECT_EQ(itens[1].codTribut, S("141"));
    EXPECT_EQ(itens[2].codTribut, S("060"));
    EXPECT_EQ(itens[3].codTribut, S(""));
    EXPECT_EQ(itens[0].aliqIcm, D("0"));
    EXPECT_EQ(itens[1].baseIcm, D("0"));
    EXPECT_EQ(itens[2].aliqIcm, D("18"));
    // Nothing to change, an adjustment, no NF-e, another regime: the codes stay.
    std::vector<ItemTributacao> ja{item("000010", "141"), item("000012", "030")};
    EXPECT_FALSE(FAjustaCSTSimplesNacional(ja, true, false, true));
    EXPECT_EQ(ja[0].aliqIcm, D("18"));
    for (const auto &[nfe, ajuste, simples] :
         {std::tuple{true, true, true}, std::tuple{false, false, true}, std::tuple{true, false, false}}) {
        std::vector<ItemTributacao> v{item("000010", "100")};
        EXPECT_FALSE(FAjustaCSTSimplesNacional(v, nfe, ajuste, simples));
        EXPECT_EQ(v[0].codTribut, S("100"));
    }
}

TEST(ProntidaoNFe, ItemDeIcmsEValoresZerados)
{
    ItemTributacao servico = item("S00001", "000");
    servico.aliqIss = D("5");
    ItemTributacao mercadoria = item("000010", "000");
    const QString msg = S("A NF-e deve ter pelo menos um item que seja produto sujeito ao ICMS.");
    EXPECT_EQ(FNFeTemItemICMS({servico, servico}, true, false, S("MG")).texto, msg);
    EXPECT_TRUE(FNFeTemItemICMS({servico, mercadoria}, true, false, S("MG")).aceita());
    EXPECT_TRUE(FNFeTemItemICMS({servico}, true, false, S("SP")).aceita());
    EXPECT_TRUE(FNFeTemItemICMS({servico}, true, true, S("MG")).aceita());
    EXPECT_TRUE(FNFeTemItemICMS({servico}, false, false, S("MG")).aceita());
    EXPECT_TRUE(FNFeTemItemICMS({}, true, false, S("MG")).aceita());

    ItemTributacao zero = servico;
    zero.precoUnit = D("0");
    EXPECT_EQ(PAvisaItensValorZero({servico, zero}, true, S("1"), D("10")),
              S("O pedido possui item(ns) valor zerado."));
    EXPECT_EQ(PAvisaItensValorZero({servico}, true, S("1"), D("0")), S("O pedido está com valor zerado."));
    EXPECT_EQ(PAvisaItensValorZero({zero}, true, S("2"), D("0")), S(""));
    EXPECT_EQ(PAvisaItensValorZero({zero}, false, S("1"), D("0")), S(""));
}

TEST(ProntidaoNFe, ImportacaoEExportacaoPeloCfopDoCabecalho)
{
    EXPECT_TRUE(FCFOPImportacao(S("5102/6102"), S("3102/    ")));
    EXPECT_FALSE(FCFOPExterior(S("5102/6102"), S("3102/    ")));
    EXPECT_TRUE(FCFOPExterior(S("5102/7101"), S("")));
    EXPECT_FALSE(FCFOPImportacao(S("5102/7101"), S("")));
    EXPECT_FALSE(FCFOPImportacao(S("5102/6102"), S("    /    ")));
    EXPECT_TRUE(FCFOPImportacao(S("5102/6102"), S("5102/3949")));
}
