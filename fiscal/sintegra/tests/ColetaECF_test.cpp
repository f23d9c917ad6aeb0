#include "fiscal/sintegra/ColetaECF.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

TEST(ValoresItemECF, ParticipacaoDescontoEAcrescimo)
{
    struct Caso
    {
        const char *bruto, *descItem, *liquidoCupom, *descCupom, *acrescCupom;
        const char *share, *desconto, *liquido;
    } casos[] = {
        // half of the coupon: half of its discount and surcharge
        {"10", "0", "20", "2", "1", "0.5", "1", "9.5"},
        // a zero-net coupon spreads nothing
        {"10", "10", "0", "5", "5", "0", "9.99", "0.01"},
        // the item's own discount reaching its gross stops a cent below it
        {"4", "4", "6", "0", "0", "0", "3.99", "0.01"},
        // a share above 1 (the other items' negative net) is taken as 0
        {"10", "0", "5", "3", "0", "0", "0", "10"},
    };
    for (const Caso &c : casos) {
        const ValoresItemECF v =
            FValoresItemECF(d(c.bruto), d(c.descItem), d(c.liquidoCupom), d(c.descCupom), d(c.acrescCupom));
        EXPECT_EQ(v.Share, d(c.share)) << c.bruto << "/" << c.liquidoCupom;
        EXPECT_EQ(v.Desconto, d(c.desconto)) << c.bruto << "/" << c.liquidoCupom;
        EXPECT_EQ(v.Liquido, d(c.liquido)) << c.bruto << "/" << c.liquidoCupom;
    }
}

TEST(CodigoAliquotaECF, PorTipoDeProdutoEAliquota)
{
    struct Caso
    {
        bool servico;
        const char *tipoZero, *aliquota, *codigo;
        bool tributada;
    } casos[] = {{true, "", "18", "ISS", false}, {false, "1", "18", "N", false},
                 {false, "2", "0", "F", false},  {false, "3", "12", "I", false},
                 {false, "", "0", "I", false},   {false, "", "18", "1800", true},
                 {false, "", "7", "0700", true}, {false, " ", "4.5", "0450", true}};
    for (const Caso &c : casos) {
        const QString codigo = FCodigoAliquotaECF(c.servico, QString::fromLatin1(c.tipoZero), d(c.aliquota));
        EXPECT_EQ(codigo, QLatin1String(c.codigo)) << c.aliquota;
        EXPECT_EQ(FAliquotaTributada(codigo), c.tributada) << c.codigo;
    }
    const std::pair<const char *, const char *> totalizadores[] = {
        {"T1800", "1800"}, {"t0700", "0700"}, {"F1", "F"}, {"F2", "F"},
        {"ISS", "ISS"},    {"S1", "ISS"},     {"I1", "I"}, {"N1", "N"}};
    for (const auto &[total, codigo] : totalizadores) {
        EXPECT_EQ(FAliquotaTotalizadorZ(QString::fromLatin1(total)), QLatin1String(codigo)) << total;
    }
}

} // namespace
