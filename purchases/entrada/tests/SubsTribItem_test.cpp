#include "purchases/entrada/SubsTribItem.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::ItemSubsTrib;
using compras::NotaST;

namespace {

// 10 x 10.00, own ICMS 18 on a base of 100 %, margin 40, internal rate 18, ST base 100 %.
ItemSubsTrib item()
{
    ItemSubsTrib i;
    i.tipoFisc = S("1");
    i.quantidade = D("10");
    i.precoNf = D("10");
    i.aliqIcm = D("18");
    i.baseIcm = D("100");
    i.baseSt = D("100");
    i.lucroSubsTrib = D("40");
    i.aliqInternaSt = D("18");
    i.aliqIcmInterna = D("17");
    return i;
}

NotaST nota(const char *total = "100")
{
    NotaST n;
    n.totalNf = D(total);
    return n;
}

compras::EntradaProdutos entrada(const char *tipoControle)
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    compras::ParametrosEntradaProdutos p;
    p.tipoControleSubst = S(tipoControle);
    p.aliqIcmInterna = D("18");
    compras::EntradaProdutos e(s, p, S("3"));
    e.PHabilitaOpcao();
    e.modoItem = shell::ModoTela::Inclusao;
    for (const auto &[c, v] : {std::pair{"Quantidade", "10"},
                               {"PrecoNf", "10,00"},
                               {"AliqIcm", "18"},
                               {"BaseIcm", "100"},
                               {"TipoFisc", "1"},
                               {"TotalNf", "100,00"}})
        e.defineTexto(S(c), S(v));
    return e;
}

} // namespace

TEST(SubsTribItem, ValorDoItem)
{
    struct Caso
    {
        const char *nome;
        std::function<void(NotaST &, ItemSubsTrib &)> muda;
        const char *esperado;
    };
    const Caso casos[] = {
        {"plain item", [](NotaST &, ItemSubsTrib &) {}, "7.2"},
        // IPI in the ST base only for tax type 3; its own ICMS then leaves the IPI out.
        {"type 3 with IPI",
         [](NotaST &, ItemSubsTrib &i) {
             i.tipoFisc = S("3");
             i.aliqIpi = D("10");
         },
         "9.72"},
        // The freight's share enters the base and its ICMS is credited at the freight's rate.
        {"freight",
         [](NotaST &n, ItemSubsTrib &) {
             n.totalNf = D("110");
             n.freteNf = D("10");
             n.baseIcmFreteNf = D("10");
             n.aliqIcmFreteNf = D("12");
         },
         "8.52"},
        // Rate 0: the product's region-00 rate, else the branch state's.
        {"rate from region 00",
         [](NotaST &, ItemSubsTrib &i) {
             i.aliqInternaSt = D("0");
             i.aliqIcmsReg00 = D("12");
         },
         "-1.2"},
        {"rate from the state", [](NotaST &, ItemSubsTrib &i) { i.aliqInternaSt = D("0"); }, "5.8"},
        // A discount is part of the ST base only with DESCBASEICMSST; here the flag is off.
        {"discount outside the ST base",
         [](NotaST &n, ItemSubsTrib &i) {
             n.descPerc = D("10");
             i.descPerc = D("10");
         },
         "7.2"},
    };
    for (const Caso &c : casos) {
        NotaST n = nota();
        ItemSubsTrib i = item();
        c.muda(n, i);
        EXPECT_EQ(compras::FSubsTrib(n, false, i), D(c.esperado)) << c.nome;
    }
    // With DESCBASEICMSST the percentage discount leaves the base: 90 x 1.4 x 0.18 - 18.
    NotaST n = nota();
    ItemSubsTrib i = item();
    i.descPerc = D("10");
    EXPECT_EQ(compras::FSubsTrib(n, true, i), D("4.68"));
}

TEST(SubsTribItem, SubstribMarcadoPoeOsPadroesEDesmarcadoZera)
{
    compras::ProdutoST produto;
    produto.lucroSubsTrib = D("40");
    compras::EntradaProdutos e = entrada("1");
    e.campo(S("Substrib")).marcado = true;
    const shell::Recusa r =
        compras::PAtualizaCamposST(e, compras::FNotaSTDaTela(e), false, produto, S("SP"), S("N"));
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(e.texto(S("LucroST")), S("40,0000"));
    EXPECT_EQ(e.texto(S("BaseSt")), S("100,00"));
    EXPECT_EQ(e.texto(S("AliqsT")), S("18,00"));
    EXPECT_EQ(e.texto(S("ValorST")), S("7,20"));
    EXPECT_TRUE(e.campo(S("LucroST")).habilitado);
    EXPECT_FALSE(e.campo(S("ValorST")).habilitado);

    e.campo(S("Substrib")).marcado = false;
    compras::PAtualizaCamposST(e, compras::FNotaSTDaTela(e), false, produto, S("SP"), S("N"));
    for (const char *n : {"LucroST", "BaseSt", "AliqsT", "ValorST"}) {
        EXPECT_EQ(e.texto(S(n)), S("0")) << n;
        EXPECT_FALSE(e.campo(S(n)).habilitado) << n;
    }
}

TEST(SubsTribItem, RateioPeloCabecalhoNaoCalculaOValor)
{
    // ST apportioned from the header ("2"): the defaults come, the value stays as it was.
    compras::ProdutoST produto;
    produto.lucroSubsTrib = D("40");
    compras::EntradaProdutos e = entrada("2");
    e.defineTexto(S("ValorST"), S("3,00"));
    e.campo(S("Substrib")).marcado = true;
    compras::PAtualizaCamposST(e, compras::FNotaSTDaTela(e), false, produto, S("SP"), S("N"));
    EXPECT_EQ(e.texto(S("LucroST")), S("40,0000"));
    EXPECT_EQ(e.texto(S("ValorST")), S("3,00"));
    EXPECT_FALSE(compras::PCalculaValorST(e, compras::FNotaSTDaTela(e), false, produto, S("N")));
}
