#include "registers/CadastrosEmpresa.h"

#include <gtest/gtest.h>

using namespace cadastros;

TEST(ValoresPermitidos, CodigosAceitosPorColuna)
{
    struct Caso
    {
        const char *tabela, *campo, *valor;
        bool aceito;
    };
    const Caso casos[] = {
        {"CDOPERC", "TPOPERACAO", "4", true},
        {"CDOPERC", "TPOPERACAO", "A", true},
        {"CDOPERC", "TPOPERACAO", "9", true},
        {"CDOPERC", "TPOPERACAO", "5", false},
        {"CDOPERC", "TPOPERACAO", "a", false},
        {"CDOPERC", "TPOPERACAO", "", false},
        {"CDOPERC", "INTCXA", "", true},
        {"CDOPERC", "INTCXA", "3", true},
        {"CDOPERC", "INTCXA", "4", false},
        {"CDOPERC", "GERALIVROS", "N", true},
        {"CDOPERC", "GERALIVROS", "S", false},
        {"CDOPERC", "NFEAJUSTE", "0", true},
        {"CDOPERC", "NFEAJUSTE", "4", false},
        {"CDOPERC", "TRANSFENTREFILIAIS", " 1 ", true},
        {"CDOPERC", "TRANSFENTREFILIAIS", "2", false},
        {"FORPGTO", "TIPOPAGTO", "6", true},
        {"FORPGTO", "TIPOPAGTO", "7", false},
        {"TIPOLAN", "TIPO", "D", true},
        {"TIPOLAN", "TIPO", "X", false},
        {"CDOPERC", "DESCRICAO", "qualquer", true},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(FValidaValor(QLatin1String(k.tabela), QLatin1String(k.campo), QString::fromLatin1(k.valor))
                      .isEmpty(),
                  k.aceito)
            << k.tabela << "." << k.campo << " = '" << k.valor << "'";
    EXPECT_TRUE(FValidaValor(QStringLiteral("CDOPERC"), QStringLiteral("TPOPERACAO"), QStringLiteral("5"))
                    .contains(QStringLiteral("4 - Revenda/Serviço")));
}

TEST(ValoresPermitidos, CadaRegraApontaUmCampoDescrito)
{
    for (const RegraValores &r : FRegrasValores()) {
        bool achou = false;
        for (const shell::DescricaoCadastro *d : cadastrosEmpresa())
            if (d->tabela == r.tabela)
                for (const shell::CampoCadastro &c : d->campos)
                    achou = achou || c.campo == r.campo;
        EXPECT_TRUE(achou) << r.tabela.toStdString() << "." << r.campo.toStdString();
    }
}
