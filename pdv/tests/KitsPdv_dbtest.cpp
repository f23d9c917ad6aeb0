#include "pdv/KitsPdv.h"

#include "pdv/tests/support/BancoPdv.h"
#include "security/SenhaLiberacao.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Kit 000030 of 2 × A (000031, reference REFA) and 1 × B (000032); B's PRECO3 is 0.
class KitsPdvTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000030', 'KIT ESCOLAR', "
             "'KT', "
             "30)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRECO, PRECO3) VALUES ('000031', 'LAPIS', "
             "'REFA', "
             "1, 1.5)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO3) VALUES ('000032', 'BORRACHA', 2, 0)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000040', 'CANETA')");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000030', '000031', 2)");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000030', '000032', 1)");
        exec("UPDATE PRODUTO SET REFFABRICANTE = 'FABRICANTE-LONGA' WHERE CODPROD = '000032'");
        parametro("PARAPESQ", "CHAVE1", "Código Produto");
        parametro("PARAPESQ", "CHAVE2", "Referência");
        parametro("PARAPESQ", "CHAVE3", "Referência Fabricante");
    }
    void validaKitsGlobal(const char *v) { parametro("PARAPDV", "VALIDACOMPONENTESKIT", v); }
};

class EditorFalso : public IServicosDigitacao
{
public:
    bool aceita = true;
    int chamadas = 0;
    bool alteraComponentes(KitPedido &kit, const Decimal &) override
    {
        ++chamadas;
        kit.componentes.pop_back();
        return aceita;
    }
    bool informaReceituarios(std::vector<ReceituarioItem> &) override { return true; }
};

TEST_F(KitsPdvTest, ComponentesComAColunaDePrecoDoParametro)
{
    EXPECT_EQ(FCampoPrecoKit(3), S("PRECO3"));
    EXPECT_EQ(FCampoPrecoKit(1), S("PRECO"));
    EXPECT_EQ(FCampoPrecoKit(0), S("PRECO"));
    PedidoBalcao pedido;
    OpcoesKit o{S("01"), S("N"), 3, nullptr};
    EXPECT_FALSE(PCarregaComponentesKit(*cx, pedido, S("000040"), D("1"), o));
    EXPECT_TRUE(pedido.kits.empty());
    ASSERT_TRUE(PCarregaComponentesKit(*cx, pedido, S("000030"), D("1"), o));
    ASSERT_EQ(pedido.kits.size(), 1u);
    ASSERT_EQ(pedido.kits[0].componentes.size(), 2u);
    EXPECT_EQ(pedido.kits[0].componentes[0].precoUnit, D("1.5"));
    EXPECT_EQ(pedido.kits[0].componentes[0].quantidade, D("2"));
    EXPECT_EQ(pedido.kits[0].componentes[1].descricao, S("BORRACHA"));

    EditorFalso editor;
    o.servicos = &editor;
    editor.aceita = false;
    PCarregaComponentesKit(*cx, pedido, S("000030"), D("1"), o);
    EXPECT_EQ(pedido.kits[0].componentes.size(), 2u);
    editor.aceita = true;
    PCarregaComponentesKit(*cx, pedido, S("000030"), D("1"), o);
    EXPECT_EQ(pedido.kits.size(), 1u);
    EXPECT_EQ(pedido.kits[0].componentes.size(), 1u);
}

// The printout's lines under a kit item: the stored components with their prices when PrecoKit is
// set, otherwise (or when none were stored) the standard ones times the item's quantity.
TEST_F(KitsPdvTest, LinhasImpressasDosComponentes)
{
    exec("UPDATE PRODUTO SET UNIDADESAIDA = 'UN' WHERE CODPROD = '000031'");
    exec("UPDATE PRODUTO SET UNIDADESAIDA = 'PCTE' WHERE CODPROD = '000032'");
    const ChavePedido chave{S("01"), S("55"), S("00000300"), S("00000007")};
    // As the order writer stores three kits: each component's quantity per kit times 3, its price.
    exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) "
         "VALUES ('01', '55', '00000300', '000030', '000031', 6, 1.5)");
    exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) "
         "VALUES ('01', '55', '00000300', '000030', '000032', 3, 0)");
    const auto linha = [](const char *descricao, const char *quantidade, const char *unidade,
                          const char *preco) {
        return S("- ") + S(descricao).leftJustified(50) + S(" ") + S(quantidade).rightJustified(7) + S(" ") +
               S(unidade).leftJustified(3) + (preco ? S(" R$") + S(preco) : QString());
    };
    const ChavePedido outro{S("01"), S("55"), S("00000301"), S("00000007")};
    const struct
    {
        ChavePedido pedido;
        int precoKit;
        QStringList linhas;
    } casos[] = {
        {chave, 3, {linha("LAPIS", "06,00", "UN", "1,50"), linha("BORRACHA", "03,00", "PCT", "0,00")}},
        {chave, 0, {linha("LAPIS", "04,00", "UN", nullptr), linha("BORRACHA", "02,00", "PCT", nullptr)}},
        {outro, 3, {linha("LAPIS", "04,00", "UN", nullptr), linha("BORRACHA", "02,00", "PCT", nullptr)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pedido.codPedido.toStdString() + " " + std::to_string(c.precoKit));
        EXPECT_EQ(FLinhasComponentesKit(*cx, c.pedido, S("000030"), D("2"), c.precoKit, S("###,###,##0.00")),
                  c.linhas);
    }
    EXPECT_EQ(FLinhaComponenteKit(S("GRAXA"), D("1234.5"), S("KG"), std::nullopt, S("#,##0.00")),
              linha("GRAXA", "1.234,50", "KG", nullptr));
}

TEST_F(KitsPdvTest, ConfereOsEscaneadosArredondandoAExigencia)
{
    EXPECT_EQ(FQuantidadeExigida(D("2"), D("3")), D("6"));
    EXPECT_EQ(FQuantidadeExigida(D("0.5"), D("3")), D("2"));
    EXPECT_EQ(FQuantidadeExigida(D("0.25"), D("4")), D("1"));

    std::vector<ComponenteEscaneado> e = {{S("000030"), S("000031"), {}, D("6")},
                                          {S("000030"), S("000032"), {}, D("3")}};
    EXPECT_TRUE(FConfereComponentesKit(*cx, S("000030"), D("3"), e).aceita());
    e[0].quantidade = D("7");
    EXPECT_EQ(
        FConfereComponentesKit(*cx, S("000030"), D("3"), e).texto,
        S("O componente '000031' do kit 000030 está com a quantidade inválida!\rFavor validar os componentes "
          "do kit."));
    exec("UPDATE KITPADRAO SET QUANTIDADE = 0.5 WHERE CODPROD = '000031'");
    e[0].quantidade = D("2");
    EXPECT_TRUE(FConfereComponentesKit(*cx, S("000030"), D("3"), e).aceita());
}

TEST_F(KitsPdvTest, DialogoContaUmPorLeituraEExigeOKitInteiro)
{
    validaKitsGlobal("N");
    std::vector<ComponenteEscaneado> escaneados;
    EXPECT_FALSE(ValidacaoComponentesKit(*cx, escaneados, S("000030"), D("3")).precisaValidar());
    validaKitsGlobal("S");
    EXPECT_FALSE(ValidacaoComponentesKit(*cx, escaneados, S("000040"), D("1")).precisaValidar());

    ValidacaoComponentesKit v(*cx, escaneados, S("000030"), D("3"));
    ASSERT_TRUE(v.precisaValidar());
    EXPECT_EQ(v.unidade, S("KT"));
    EXPECT_EQ(v.informaProduto(S(""), {}).texto, S("Informe um produto."));
    EXPECT_EQ(v.informaProduto(S("40"), {}).texto, S("Este produto não faz parte do Kit!"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(v.informaProduto(i % 2 ? S("31") : S("REFA"), {}).aceita());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(v.informaProduto(i ? S("000032") : S("FABRICANTE-LONGA"), {}).aceita());
    EXPECT_TRUE(v.ok().aceita());
    EXPECT_TRUE(v.informaProduto(S("31"), {}).aceita());
    EXPECT_EQ(v.ok().texto, S("O componente '000031' está com a quantidade inválida!"));

    v.removeComponente(S("000031"));
    ASSERT_EQ(v.linhas().size(), 1u);
    EXPECT_EQ(v.linhas()[0].descricao, S("BORRACHA"));
    escaneados.push_back({S("000099"), S("000031"), {}, D("1")});
    v.sair();
    ASSERT_EQ(escaneados.size(), 1u);
    EXPECT_EQ(escaneados[0].codKit, S("000099"));
}

TEST_F(KitsPdvTest, ComponenteDePrecoZeroPedeASenhaDeLiberacao)
{
    validaKitsGlobal("S");
    parametro("PARAPDV", "PRECOKIT", "3");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIBERA"));
    std::vector<ComponenteEscaneado> escaneados;
    ValidacaoComponentesKit v(*cx, escaneados, S("000030"), D("1"));
    const shell::Recusa errada = v.informaProduto(S("32"), [] { return std::optional(S("OUTRA")); });
    EXPECT_EQ(errada.texto, S("Senha de Liberação incorreta!"));
    ASSERT_EQ(errada.avisos.size(), 1u);
    EXPECT_EQ(errada.avisos[0].texto, S("O preço do produto é zero.\r  Favor digitar a senha de liberação."));
    EXPECT_TRUE(escaneados.empty());
    EXPECT_TRUE(v.informaProduto(S("32"), [] { return std::optional(S("LIBERA")); }).aceita());
    EXPECT_TRUE(v.informaProduto(S("31"), {}).aceita());
    EXPECT_EQ(escaneados.size(), 2u);
}

} // namespace
