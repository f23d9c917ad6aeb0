#include "registers/CadastrosEmpresa.h"

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

// The message the register's own field check gives a typed value; only the listed values are looked
// at here, not whether the field is required.
QString recusaDoValor(const QString &tabela, const QString &campo, const QString &valor)
{
    for (const shell::DescricaoCadastro *d : cadastrosEmpresa())
        if (d->tabela == tabela)
            for (const shell::CampoCadastro &c : d->campos)
                if (c.campo == campo) {
                    shell::CampoCadastro soValores = c;
                    soValores.obrigatorio = false;
                    return shell::FValidaCampo(soValores, valor.trimmed());
                }
    ADD_FAILURE() << tabela.toStdString() << "." << campo.toStdString() << " is not described";
    return {};
}

} // namespace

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
        EXPECT_EQ(recusaDoValor(QLatin1String(k.tabela), QLatin1String(k.campo), QString::fromLatin1(k.valor))
                      .isEmpty(),
                  k.aceito)
            << k.tabela << "." << k.campo << " = '" << k.valor << "'";
    EXPECT_TRUE(recusaDoValor(QStringLiteral("CDOPERC"), QStringLiteral("TPOPERACAO"), QStringLiteral("5"))
                    .contains(QStringLiteral("4 - Revenda/Serviço")));
}
