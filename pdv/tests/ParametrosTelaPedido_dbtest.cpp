#include "pdv/ParametrosTelaPedido.h"

#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

TEST(DecimaisMascaraTest, DepoisDoUltimoPonto)
{
    struct Caso
    {
        const char *mascara;
        int decimais;
    } casos[] = {
        {"###,###,##0.00", 2},
        {"#,##0.000", 3},
        {"0.0", 1},
        {"0.", 0},
        // Whole numbers: the mask's length would round prices to as many places as it has characters.
        {"###,##0", 0},
        {"", 2}, // unset: the screen's own
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FDecimaisMascara(QString::fromLatin1(c.mascara), 2), c.decimais) << c.mascara;
}

class ParametrosTelaPedidoTest : public teste::BancoPdv
{
};

TEST_F(ParametrosTelaPedidoTest, AvisosDaOperacaoPadrao)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('001', 'VENDA', '2')");
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('005', 'COMPRA', '1')");
    struct Caso
    {
        const char *tpOpPad;
        const char *inicio; // nullptr: no warning
    } casos[] = {
        {"", "ATENÇÃO: operação padrão não informada!"},
        {"009", "ATENÇÃO: operação padrão não encontrada!"},
        {"005", "ATENÇÃO: a operação padrão não corresponde a uma operação de \rvenda, revenda ou serviço!"},
        {"001", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tpOpPad);
        parametro("PARAFAT", "TPOPPAD", c.tpOpPad);
        const std::vector<shell::Aviso> a = FAvisosOperacaoPadrao(*cx);
        if (!c.inicio) {
            EXPECT_TRUE(a.empty());
            continue;
        }
        ASSERT_EQ(a.size(), 1u);
        EXPECT_TRUE(a.front().texto.startsWith(QString::fromUtf8(c.inicio))) << a.front().texto.toStdString();
        EXPECT_TRUE(a.front().texto.contains(S("<CONFIGURAR> nesta mesma tela")));
        // Who may set it, and where ADMIN finds it without a seller.
        EXPECT_TRUE(a.front().texto.endsWith(
            S("\rO botão <CONFIGURAR> (Config. <Home>) é liberado somente aos usuários ADMIN e MESTRE; sem "
              "vendedor, eles abrem as configurações pelo item Vendas Pdv não Fiscal (Ctrl+F4) do menu "
              "Movimento.")))
            << a.front().texto.toStdString();
    }
    parametro("PARAFAT", "MASCPRECO", "#,##0.000");
    EXPECT_EQ(FCarregaParametrosTela(*cx, sessao).decimaisPreco, 3);
}

} // namespace
