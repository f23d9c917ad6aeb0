#include "purchases/importanfe/ImpostosItemNFe.h"

#include "shell/nucleo/ErroNegocio.h"

#include <gtest/gtest.h>

#include <map>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

using G = compras::TClassNFeImportaXML::GrupoIcms;
using C = compras::TClassNFeImportaXML::CampoIcms;

// One item whose ICMS group and fields a case sets.
class UmItem : public compras::TClassNFeImportaXML
{
public:
    std::map<std::pair<G, C>, QString> campos;
    QString pIPI, cst = S("000");
    int FDetCount() override { return 1; }
    QString FDetIcms(int, G g, C c) override
    {
        const auto it = campos.find({g, c});
        return it == campos.end() ? QString() : it->second;
    }
    QString FDetIPIPIPI(int) override { return pIPI; }
    QString FDetICMSOrigCST(int) override { return cst; }
};

Decimal D(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

} // namespace

// The groups the entry reads, each with the fields it gives: rate, bases, ST and its margin.
TEST(ImpostosItemNFe, CamposPeloGrupoIcms)
{
    const struct
    {
        const char *nome;
        std::map<std::pair<G, C>, QString> campos;
        const char *icmSubstitNota;
        bool rateado;
        const char *aliqIcm, *baseIcm, *baseSt, *valorSt, *lucroSt;
    } casos[] = {
        {"00: o valor inteiro",
         {{{G::g00, C::vBC}, S("100.00")}, {{G::g00, C::pICMS}, S("18.00")}},
         "0",
         false,
         "18",
         "100",
         "0",
         "0",
         "0"},
        {"20: a base reduzida",
         {{{G::g20, C::vBC}, S("66.67")},
          {{G::g20, C::pICMS}, S("12.00")},
          {{G::g20, C::pRedBC}, S("33.33")}},
         "0",
         false,
         "12",
         "66.67",
         "0",
         "0",
         "0"},
        {"40: sem base", {{{G::g40, C::orig}, S("0")}}, "0", false, "0", "0", "0", "0", "0"},
        {"40 com ST no cabeçalho", {{{G::g40, C::orig}, S("0")}}, "5", false, "0", "100", "0", "0", "0"},
        {"30: margem sobre a base ST",
         {{{G::g30, C::vBCST}, S("150.00")}, {{G::g30, C::vICMSST}, S("9.00")}},
         "0",
         false,
         "0",
         "0",
         "150",
         "9",
         "50"},
        {"10: margem sobre a base do ICMS, ST rateada não lê",
         {{{G::g10, C::vBC}, S("100.00")}, {{G::g10, C::pICMS}, S("18")}, {{G::g10, C::vICMSST}, S("7.20")}},
         "0",
         true,
         "18",
         "100",
         "0",
         "0",
         "0"},
        {"Simples Nacional sem grupo de ICMS", {}, "0", false, "0", "0", "0", "0", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        UmItem l;
        l.campos = c.campos;
        const compras::ImpostosItemNFe r =
            compras::FImpostosItemNFe(l, 0, Decimal(10), Decimal(10), D(c.icmSubstitNota), c.rateado);
        EXPECT_EQ(r.aliqIcm, D(c.aliqIcm));
        EXPECT_EQ(r.baseIcm, D(c.baseIcm));
        EXPECT_EQ(r.baseSt, D(c.baseSt));
        EXPECT_EQ(r.valorSt, D(c.valorSt));
        EXPECT_EQ(r.lucroSt, D(c.lucroSt));
        EXPECT_EQ(r.ct, S("000"));
    }
}

// "12.50" of the file reads as 12,50; an ST margin over a zero price is refused, not divided by zero.
TEST(ImpostosItemNFe, IpiLidoEMargemSemPreco)
{
    UmItem l;
    l.pIPI = S("12.50");
    EXPECT_EQ(compras::FImpostosItemNFe(l, 0, Decimal(1), Decimal(1), Decimal(0), false).aliqIpi, D("12.5"));
    l.campos = {{{G::g30, C::vBCST}, S("150.00")}, {{G::g30, C::vICMSST}, S("9.00")}};
    EXPECT_THROW(compras::FImpostosItemNFe(l, 0, Decimal(10), Decimal(0), Decimal(0), false),
                 shell::ErroNegocio);
}
