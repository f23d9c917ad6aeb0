#include "billing/digitacao/TiposVenda.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace faturamento;

namespace {

const QString kAcrescimo = S("Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\rO "
                             "acréscimo será desconsiderado.");
const QString kDesconto = S("Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\rO "
                            "desconto será desconsiderado.");

// Discount and surcharge never both: which one goes depends on the field left; the discount's
// limit only on its own field.
TEST(TiposVenda, DescontoEAcrescimoSeExcluem)
{
    const struct
    {
        bool doDesconto;
        const char *desconto, *acrescimo, *ficaDesconto, *ficaAcrescimo;
        QString aviso, recusa;
    } casos[] = {
        {true, "10", "5", "10", "0", kAcrescimo, {}},
        {false, "10", "5", "0", "5", kDesconto, {}},
        {true, "10", "0", "10", "0", {}, {}},
        {true, "100", "0", "100", "0", {}, {}},
        {true, "100.01", "5", "100.01", "5", {}, S("Valor do desconto não pode ser maior que 100%.")},
        {false, "0", "250", "0", "250", {}, {}}, // the surcharge has no limit
    };
    for (const auto &c : casos) {
        const DescontoAcrescimo r = c.doDesconto ? FSaidaDesconto(D(c.desconto), D(c.acrescimo))
                                                 : FSaidaAcrescimo(D(c.desconto), D(c.acrescimo));
        EXPECT_EQ(r.desconto, D(c.ficaDesconto)) << c.desconto << " " << c.acrescimo;
        EXPECT_EQ(r.acrescimo, D(c.ficaAcrescimo)) << c.desconto << " " << c.acrescimo;
        EXPECT_EQ(r.aviso, c.aviso) << c.desconto << " " << c.acrescimo;
        EXPECT_EQ(r.recusa, c.recusa) << c.desconto << " " << c.acrescimo;
    }
}

// "4" means no price and "Preço 4" is stored as "5": the choice's order and the grid's captions.
TEST(TiposVenda, UsarPrecoPorCodigo)
{
    EXPECT_EQ(legendasUsarPreco(), (QStringList{S("Preço 1"), S("Preço 2"), S("Preço 3"), S("Preço 4"),
                                                S("Custo"), S("Preço Médio"), S("Nenhum")}));
    const struct
    {
        const char *codigo, *legenda;
    } casos[] = {{"1", "Preço 1"}, {"3", "Preço 3"},     {"4", "Nenhum"}, {"5", "Preço 4"},
                 {"6", "Custo"},   {"7", "Preço Médio"}, {"", ""}};
    const auto &campos = descricaoTipoVenda().campos;
    const auto usarPreco = std::find_if(campos.begin(), campos.end(), [](const shell::CampoCadastro &c) {
        return c.campo == QLatin1String("USARPRECO");
    });
    ASSERT_NE(usarPreco, campos.end());
    for (const auto &c : casos)
        EXPECT_EQ(shell::FLegendaValor(*usarPreco, S(c.codigo)), S(c.legenda)) << c.codigo;
}

} // namespace
