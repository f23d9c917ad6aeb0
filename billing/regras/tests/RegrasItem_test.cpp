#include "billing/regras/RegrasItem.h"

#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(RegrasItem, DescontoDoItem)
{
    struct Caso
    {
        const char *perc, *maximo;
        bool devolucao;
        const char *texto;
    };
    const char *limite =
        "O percentual de desconto informado é superior ao máximo permitido.\rEste limite pode ser "
        "modificado na tela de parâmetros desta rotina, no campo\r\"% máximo de desconto global\".";
    const char *faixa = "Desconto percentual não pode ser maior que 100% nem menor que 0%!";
    const Caso casos[] = {
        {"100", "0", false, ""},  {"100.01", "0", false, faixa}, {"-1", "0", false, faixa},
        {"0", "0", false, ""},    {"10", "10", false, ""},       {"10.5", "10", false, limite},
        {"10.5", "10", true, ""}, {"100.01", "10", true, faixa},
    };
    for (const Caso &c : casos) {
        const DescontoItem r = DescPercExit2(D(c.perc), D("80"), D(c.maximo), c.devolucao);
        EXPECT_EQ(r.recusa.texto, QString::fromUtf8(c.texto)) << c.perc << " " << c.maximo;
    }
    EXPECT_EQ(DescPercExit2(D("12.5"), D("80"), D("0"), false).descVlr, D("10"));
}

TEST(RegrasItem, DescontoDoCabecalho)
{
    EXPECT_TRUE(DescontoPercExit2(D("10"), D("10")).aceita());
    EXPECT_TRUE(DescontoPercExit2(D("50"), D("0")).aceita());
    EXPECT_EQ(DescontoPercExit2(D("10.5"), D("10")).texto,
              S("O percentual de desconto informado é superior ao máximo permitido."));
    EXPECT_EQ(DescontoPercExit2(D("-1"), D("0")).texto, S("O percentual de desconto não pode ser negativo."));
    EXPECT_TRUE(DescontoPercExit2(D("-1"), D("0")).limpaCampo);
}

TEST(RegrasItem, GruposAgrupaveis)
{
    EXPECT_TRUE(FExisteGrupo(S("*.*"), S("077")));
    EXPECT_FALSE(FExisteGrupo(S(""), S("001")));
    for (const char *g : {"001", "002", "003"})
        EXPECT_TRUE(FExisteGrupo(S("001 002 003"), S(g))) << g;
    EXPECT_FALSE(FExisteGrupo(S("001 002 003"), S("004")));
    EXPECT_FALSE(FExisteGrupo(S("001 002 003"), S("01 ")));
}

TEST(RegrasItem, ProdutoAgrupado)
{
    const ProdutoAgrupado caneta{S("000020"), S("001"), S("CANETA")};
    const ProdutoAgrupado lapis{S("000030"), S("002"), S("LAPIS")};
    struct Caso
    {
        const char *nome, *codAgrupado, *codProdItem;
        std::optional<ProdutoAgrupado> agrupado;
        const char *qtd1, *grupos, *texto, *descricao;
    };
    const Caso casos[] = {
        {"sem agrupamento", "", "000010", std::nullopt, "", "", "", ""},
        {"sem o produto", "20", "", caneta, "S", "*.*",
         "Informe o produto antes de informar o produto agrupado.", ""},
        {"não cadastrado", "99", "000010", std::nullopt, "S", "*.*", "Produto não cadastrado!", ""},
        {"outro grupo", "30", "000010", lapis, "", "*.*", "Escolha produtos de mesmo grupo!", ""},
        {"outro grupo com quantidade 1", "30", "000010", lapis, "S", "*.*", "", "LAPIS"},
        {"grupo fora da lista", "20", "000010", caneta, "", "002",
         "Produto não está relacionado com nenhum grupo configurado!", ""},
        {"lista vazia: só o próprio", "10", "000010", ProdutoAgrupado{S("000010"), S("001"), S("BORRACHA")},
         "", "", "", "BORRACHA"},
        {"no grupo", "20", "000010", caneta, "", "001 003", "", "CANETA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Agrupamento a = CodProdAgrupExit2(S(c.codAgrupado), S(c.codProdItem), c.agrupado, S("001"),
                                                S(c.qtd1), S(c.grupos));
        EXPECT_EQ(a.recusa.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(a.descricao, S(c.descricao));
    }
}

TEST(RegrasItem, AgrupadosComDadosIguais)
{
    const DadosAgrupados primeiro{S("0000"), S("000"), S("UN"), S("001"), S("5102")};
    EXPECT_TRUE(FChecaAgrupamento(std::nullopt, primeiro).aceita());
    EXPECT_TRUE(FChecaAgrupamento(primeiro, {S("0"), S("000"), S("UN"), S("001"), S("5102")}).aceita());
    EXPECT_EQ(FChecaAgrupamento(primeiro, {S("0000"), S("000"), S("UN"), S("001"), S("6102")}).texto,
              S("Para agrupar um produto, todos os produtos a serem agrupados tem que ter os dados "
                "iguais!\r- O CFOP "
                "está diferente\r"));
    EXPECT_EQ(
        FChecaAgrupamento(primeiro, {S("0102 AZUL"), S("060"), S("CX"), S("002"), S("6102")}).texto,
        S("Para agrupar um produto, todos os produtos a serem agrupados tem que ter os dados iguais!\r- A "
          "grade "
          "está diferente\r- O código tributário está diferente\r- A unidade de saída está diferente\r- A "
          "mensagem tributária está diferente\r- O CFOP está diferente\r"));
}

TEST(RegrasItem, CodigoTributario)
{
    const CstItem quarenta = CTExit2(S("40"), true, D("12"), D("0"));
    EXPECT_TRUE(quarenta.recusa.aceita());
    EXPECT_EQ(quarenta.cst, S("040"));
    EXPECT_EQ(teste::textosAvisos(quarenta.recusa.avisos),
              QStringList{S("Código de situação tributária informado (040) não tem tributação.")});
    EXPECT_TRUE(CTExit2(S("40"), true, D("0"), D("0")).recusa.avisos.empty());
    EXPECT_TRUE(CTExit2(S("0"), true, D("12"), D("100")).recusa.avisos.empty());
    EXPECT_EQ(CTExit2(S(" "), true, D("0"), D("0")).recusa.texto,
              S("Código tributário não pode ficar em branco!"));
    EXPECT_EQ(CTExit2(S("99"), false, D("0"), D("0")).recusa.texto, S("Código tributário não cadastrado!"));
    for (const char *cst : {"030", "040", "041", "060"}) {
        EXPECT_FALSE(FCSTConfereTributacao(S(cst), D("0"), D("1"))) << cst;
        EXPECT_TRUE(FCSTConfereTributacao(S(cst), D("0"), D("0"))) << cst;
    }
    EXPECT_TRUE(FCSTConfereTributacao(S("020"), D("12"), D("50")));
}

TEST(RegrasItem, TipoDeVendaEPrazos)
{
    EXPECT_TRUE(TipoVendaExit2(S(""), std::nullopt, S("005"), false).recusa.aceita());
    EXPECT_EQ(TipoVendaExit2(S("7"), std::nullopt, S(""), false).recusa.texto,
              S("Tipo de venda não cadastrado!"));
    const TipoVenda tipo{S("0007"), D("5")};
    EXPECT_EQ(TipoVendaExit2(S("7"), tipo, S("005"), false).recusa.texto,
              S("O tipo de venda não possui o prazo informado no cabeçalho da nota."));
    const TipoVendaPedido ok = TipoVendaExit2(S("7"), tipo, S("005"), true);
    EXPECT_TRUE(ok.recusa.aceita());
    EXPECT_EQ(ok.codTVenda, S("0007"));
    EXPECT_EQ(ok.descontoPerc, D("5"));
    EXPECT_TRUE(TipoVendaExit2(S("7"), tipo, S(""), false).recusa.aceita());

    EXPECT_TRUE(FLocPrazo(S("001;005;010"), S("005")));
    EXPECT_FALSE(FLocPrazo(S("001;005;010"), S("007")));
    EXPECT_TRUE(FLocPrazo(S("001 005"), S("001")));
    EXPECT_TRUE(FLocPrazo(S("  "), S("007")));
}
