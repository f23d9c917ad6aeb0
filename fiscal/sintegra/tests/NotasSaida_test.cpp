#include "fiscal/sintegra/NotasSaida.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

TEST(ParteNota, IdentidadeDoDestinatario)
{
    struct Caso
    {
        const char *cgc, *insc, *estado, *estadoEnt, *pessoa;
        bool complemento;
        const char *cnpj, *inscricao, *uf;
    } casos[] = {
        {"12.345.678/0001-95", "123.456.789-0", "SP", "", "J", false, "12345678000195", "1234567890    ",
         "SP"},
        {"123.456.789-09", "PR-123", "PR", "", "F", false, "00012345678909", "PR123         ", "PR"},
        {"123.456.789-09", "99887", "PR", "", "F", false, "00012345678909", "ISENTO        ", "PR"},
        {"12345678000195", "NAOINSCRITO", "SP", "MG", "J", false, "12345678000195", "ISENTO", "MG"},
        {"12345678000195", "", "SP", "", "J", false, "12345678000195", "ISENTO", "SP"},
        {"99999999999999", "123", "EX", "", "J", false, "00000000000000", "ISENTO", "EX"},
        // the invoice's own addressee wins and keeps a natural person's registration
        {"111", "PR", "SP", "", "F", true, "00000000000222", "4455          ", "RJ"},
    };
    for (const Caso &c : casos) {
        NotaSaida n;
        n.CGCCPF = QLatin1String(c.cgc);
        n.InscEst = QLatin1String(c.insc);
        n.Estado = QLatin1String(c.estado);
        n.EstadoEnt = QLatin1String(c.estadoEnt);
        n.PessoaFJ = QLatin1String(c.pessoa);
        n.Nome = S("CLIENTE");
        std::optional<ComplementoNota> comp;
        if (c.complemento) {
            comp = ComplementoNota{S("OUTRO"), S("222"), S("44.55"), S("RJ")};
        }
        const ParteNota p = FParteNota(n, comp);
        EXPECT_EQ(p.CNPJ, QLatin1String(c.cnpj)) << c.cgc << " " << c.insc;
        EXPECT_EQ(p.Inscricao, QLatin1String(c.inscricao)) << c.cgc << " " << c.insc;
        EXPECT_EQ(p.UF, QLatin1String(c.uf)) << c.cgc << " " << c.insc;
        EXPECT_EQ(p.Nome, c.complemento ? S("OUTRO") : S("CLIENTE"));
    }
}

TEST(SituacaoESerieNota, PorCaso)
{
    const std::tuple<const char *, const char *, const char *> situacoes[] = {
        {"S", "N", "S"}, {"N", "N", "N"}, {"", "N", "N"}, {"N", "S", "2"}, {"S", "S", "2"}};
    for (const auto &[cancelado, denegada, esperada] : situacoes) {
        NotaSaida n;
        n.Cancelado = QLatin1String(cancelado);
        n.Denegada = QLatin1String(denegada);
        EXPECT_EQ(FSituacaoNota(n), QLatin1String(esperada)) << cancelado << denegada;
    }
    ConfiguracaoSaidas cfg;
    cfg.SerieSintegraD = S("D1");
    const std::tuple<const char *, const char *, bool, const char *> series[] = {
        {"U", "", false, "U"},  {"U", "", true, " "},    {"U", "2", true, "2"},
        {"D", "", false, "D1"}, {" 1 ", "", false, "1"}, {"A", "9", false, "A"}};
    for (const auto &[serie, sintegra, emBranco, esperada] : series) {
        cfg.SerieSintegra = QLatin1String(sintegra);
        EXPECT_EQ(FSerieSintegra(QLatin1String(serie), cfg, emBranco), QLatin1String(esperada)) << serie;
    }
}

TEST(AjusteCentavos, UltimoItemFechaOTotal)
{
    const std::tuple<const char *, const char *, const char *, const char *> casos[] = {
        {"33.34", "100.01", "100.00", "33.33"},   // the last item takes the cent off
        {"0.02", "100.01", "100.00", "0.02"},     // it would be left at a cent: no change
        {"33.33", "99.99", "100.00", "33.34"},    // a cent short
        {"10.00", "100.00", "100.004", "10.00"}}; // the total rounds to the sum already
    for (const auto &[contabil, soma, total, esperado] : casos) {
        EXPECT_EQ(FAjusteCentavos(d(contabil), d(soma), d(total)), d(esperado)) << contabil << " " << soma;
    }
}

NotaSaida notaBase()
{
    NotaSaida n;
    n.NOP = S("5102     /    /    ");
    n.GeraLivros = S("1");
    n.GeraLivroIPI = S("2");
    return n;
}

ItemNotaSaida itemBase(const char *qtde, const char *preco)
{
    ItemNotaSaida i;
    i.Quantidade = d(qtde);
    i.PrecoUnit = d(preco);
    i.QtdeUnidPadrao = i.Quantidade;
    PCalculaItemNotaSaida(i, Decimal(), Decimal(), Decimal());
    i.AliqICM = Decimal(18);
    i.BaseICM = Decimal(100);
    return i;
}

TEST(ValoresItemSaida, FreteRateadoConformeOTipo)
{
    ItemNotaSaida i = itemBase("1", "60");
    NotaSaida n = notaBase();
    n.Frete = Decimal(10);
    n.FreteIncideICMS = S("S");
    ConfiguracaoSaidas cfg;
    struct Caso
    {
        const char *tipoFrete, *somar, *frete, *contabil, *base;
    } casos[] = {{"0", "N", "5", "65", "65"}, {"1", "N", "0", "60", "60"}, {"1", "S", "5", "65", "65"}};
    for (const Caso &c : casos) {
        n.TipoFrete = QLatin1String(c.tipoFrete);
        cfg.SomarFreteCifTotalNf = QLatin1String(c.somar);
        const ValoresItemSaida v = FValoresItemSaida(n, i, Decimal(120), cfg, false);
        EXPECT_EQ(v.Share, d("0.5"));
        EXPECT_EQ(v.Frete, d(c.frete)) << c.tipoFrete << c.somar;
        EXPECT_EQ(v.Contabil, d(c.contabil)) << c.tipoFrete << c.somar;
        EXPECT_EQ(v.BaseICMS, d(c.base)) << c.tipoFrete << c.somar;
        EXPECT_EQ(v.Outras, Decimal());
        EXPECT_EQ(v.CFOP, S("5102"));
        EXPECT_EQ(v.Aliquota, S("1800"));
    }
}

TEST(ValoresItemSaida, DivisoesGuardadas)
{
    NotaSaida n = notaBase();
    n.OutrasDespesas = Decimal(4);
    ConfiguracaoSaidas cfg;
    cfg.ImportacaoBase = true;
    ItemNotaSaida i = itemBase("0", "0"); // items that add up to nothing
    i.CFOP = S("3102");
    i.AliqICM = Decimal(100);
    const ValoresItemSaida v = FValoresItemSaida(n, i, Decimal(), cfg, false);
    EXPECT_EQ(v.Share, Decimal(1)) << "an items total of 0 gives the whole invoice to the item";
    EXPECT_EQ(v.BaseICMS, Decimal()) << "no gross-up by a rate of 100";
    EXPECT_EQ(v.Contabil, Decimal(4));

    ItemNotaSaida j = itemBase("2", "41");
    j.CFOP = S("3102");
    const ValoresItemSaida w = FValoresItemSaida(n, j, Decimal(82), cfg, false);
    EXPECT_EQ(w.BaseICMS, d("104.88")) << "(82 + 4) / 0.82";
}

} // namespace
