#include "pdv/ValidaGrid.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace pdv;

namespace {

// A small stock register: 000001 with 5 in stock, 000002 with grades 0001 (4) and 0002 (1), 000003
// of grade kind 2 with 3 in each of two grades, 000004 lowering 000001's stock, 000005 with no stock
// row, 000006 a service, 000007 in group 002 and kit components A (9) and B (3).
class DadosFalsos : public IDadosEstoquePdv
{
public:
    std::map<QString, ProdutoEstoque> produtos;
    std::map<std::pair<QString, QString>, LinhaCompProd> estoques;
    std::set<std::pair<QString, QString>> isentos;
    QString operacao = S("2");
    mutable int leiturasEstoque = 0;

    std::optional<ProdutoEstoque> produto(const QString &c) override
    {
        const auto it = produtos.find(c);
        return it == produtos.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<LinhaCompProd> compProd(const QString &c, const QString &g) override
    {
        for (const auto &[chave, linha] : estoques)
            if (chave.first == c && (g.isEmpty() || chave.second == g))
                return linha;
        return std::nullopt;
    }
    bool grupoIsento(const QString &g, const QString &s) override
    {
        return isentos.count({g, S("ZZZ")}) || isentos.count({g, s});
    }
    Decimal quantidadeReservada(const QString &, const QString &, const QString &) override { return {}; }
    QString tipoOperacao(const QString &) override { return operacao; }
    QString gradeBaixar(const QString &, const QString &) override { return {}; }
    bool itemDoPedido(const QString &, const QString &) override { return true; }
    shell::Recusa validaFracionado(const QString &, const Decimal &) override { return {}; }
};

ProdutoEstoque produto(int grade = 0, const char *grupo = "001", const char *tipo = "P")
{
    ProdutoEstoque p;
    p.grade = grade;
    p.codGrupo = S(grupo);
    p.codSubgrupo = S("001");
    p.tipoProd = S(tipo);
    return p;
}

LinhaCompProd estoque(const char *q)
{
    return LinhaCompProd{D(q), {}, {}, D("1"), {}};
}

ItemPedido item(const char *cod, const char *qtd, const char *grade = "0000")
{
    ItemPedido i;
    i.codProd = S(cod);
    i.quantidade = D(qtd);
    i.codGrade = S(grade);
    i.textoGrade = S(grade) + S(" | GRADE PADRÃO");
    return i;
}

class ValidaGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dados.produtos[S("000001")] = produto();
        dados.estoques[{S("000001"), S("0000")}] = estoque("5");
        dados.produtos[S("000002")] = produto(1);
        dados.estoques[{S("000002"), S("0001")}] = estoque("4");
        dados.estoques[{S("000002"), S("0002")}] = estoque("1");
        dados.produtos[S("000003")] = produto(2);
        dados.estoques[{S("000003"), S("0000")}] = estoque("3");
        ProdutoEstoque caixa = produto();
        caixa.codProdBaixa = S("000001");
        caixa.fatorConvBaixa = D("12");
        caixa.multDivBaixa = S("M");
        dados.produtos[S("000004")] = caixa;
        dados.estoques[{S("000004"), S("0000")}] = estoque("100");
        dados.produtos[S("000005")] = produto();
        dados.produtos[S("000006")] = produto(0, "001", "S");
        dados.estoques[{S("000006"), S("0000")}] = estoque("0");
        dados.produtos[S("000007")] = produto(0, "002");
        dados.estoques[{S("000007"), S("0000")}] = estoque("0");
        dados.produtos[S("00000A")] = produto();
        dados.estoques[{S("00000A"), S("0000")}] = estoque("9");
        dados.produtos[S("00000B")] = produto(0, "002");
        dados.estoques[{S("00000B"), S("0000")}] = estoque("3");
        config.validarEstoquePDV = S("S");
        config.casasQuantidade = 2;
    }

    ValidacaoGrid validacao() { return ValidacaoGrid(dados, config, pedido); }

    DadosFalsos dados;
    ConfigEstoquePdv config;
    PedidoBalcao pedido;
};

TEST_F(ValidaGridTest, EstoqueDeUmaLinhaConformeAConfiguracao)
{
    struct Caso
    {
        const char *nome;
        const char *validar;
        std::vector<ItemPedido> itens;
        int linha;
        bool pedidoInteiro, faturando;
        const char *recusa; // "" accepted
        int entradasNaLista;
    };
    const std::vector<Caso> casos = {
        {"bastante", "S", {item("000001", "5")}, 0, false, false, "", 0},
        {"falta ao digitar", "S", {item("000001", "6")}, 0, false, false, "Estoque insuficiente.", 0},
        {"falta no pedido inteiro", "S", {item("000001", "6")}, 0, true, false, "", 1},
        {"A nunca bloqueia", "A", {item("000001", "6")}, 0, false, false, "", 1},
        {"F passa ao digitar", "F", {item("000001", "6")}, 0, false, false, "", 0},
        {"F ao faturar coleta", "F", {item("000001", "6")}, 0, false, true, "", 1},
        {"sem validacao", "N", {item("000001", "60")}, 0, false, false, "", 0},
        {"duas linhas somam",
         "S",
         {item("000001", "3"), item("000001", "3")},
         0,
         false,
         false,
         "Estoque insuficiente.",
         0},
        {"grades medidas em separado",
         "S",
         {item("000002", "4", "0001"), item("000002", "1", "0002")},
         0,
         false,
         false,
         "",
         0},
        {"a outra grade falta",
         "S",
         {item("000002", "4", "0001"), item("000002", "2", "0002")},
         1,
         false,
         false,
         "Estoque insuficiente.",
         0},
        {"grade tipo 2 soma todas",
         "S",
         {item("000003", "2", "0001"), item("000003", "2", "0002")},
         0,
         false,
         false,
         "Estoque insuficiente.",
         0},
        {"conversao M fator 12", "S", {item("000004", "1")}, 0, false, false, "Estoque insuficiente.", 0},
        {"sem COMPPROD ao digitar",
         "S",
         {item("000005", "1")},
         0,
         false,
         false,
         "Não há estoque para este produto.",
         0},
        {"sem COMPPROD coletando", "S", {item("000005", "1")}, 0, true, false, "", 1},
        {"servico", "S", {item("000006", "9")}, 0, false, false, "", 0},
        {"avulso P", "S", {item("P00001", "9")}, 0, false, false, "", 0},
        {"avulso S", "S", {item("S00001", "9")}, 0, false, false, "", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        config.validarEstoquePDV = S(c.validar);
        pedido.itens = c.itens;
        ValidacaoGrid v = validacao();
        const shell::Recusa r = v.FValidaEstoqueLinhaGrid(
            c.linha, false, pedido.itens[size_t(c.linha)].quantidade, c.pedidoInteiro, c.faturando);
        EXPECT_EQ(r.texto, S(c.recusa));
        EXPECT_EQ(v.listaEstoqueInsuficiente().size(), c.entradasNaLista);
    }
}

// What the saved order already took counts as available, every ledger row of the product and grade
// (a repeated product altered line by line leaves one row per line), not only the first.
TEST_F(ValidaGridTest, BaixadoPeloPedidoSomaTodasAsLinhas)
{
    pedido.estBaixado = {
        {S("000001"), S("0000"), D("2")}, {S("000002"), S("0001"), D("7")}, {S("000001"), S("0000"), D("3")}};
    const struct
    {
        bool baixaNaGravacao;
        const char *quantidade, *recusa;
    } casos[] = {
        {true, "10", ""}, // 5 in stock + 2 + 3
        {true, "11", "Estoque insuficiente."},
        {false, "6", "Estoque insuficiente."}, // nothing taken without the setting
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.quantidade);
        config.baixaEstGrvPDV = c.baixaNaGravacao;
        pedido.itens = {item("000001", c.quantidade)};
        ValidacaoGrid v = validacao();
        EXPECT_EQ(v.FValidaEstoqueLinhaGrid(0, false, pedido.itens[0].quantidade, false, false).texto,
                  S(c.recusa));
    }
}

TEST_F(ValidaGridTest, ConversaoSomaOFatorOuAvisaSemEle)
{
    pedido.itens = {item("000004", "2"), item("000001", "1")};
    ValidacaoGrid v = validacao();
    QString cod;
    Decimal q;
    shell::Recusa avisos;
    v.PQtdeBaixaEstoque(S("000004"), S("0000"), cod, q, avisos);
    EXPECT_EQ(cod, S("000001"));
    EXPECT_EQ(q, D("25"));
    EXPECT_TRUE(avisos.avisos.empty());

    dados.produtos[S("000004")].fatorConvBaixa = Decimal();
    avisos = {};
    v.PQtdeBaixaEstoque(S("000004"), S("0000"), cod, q, avisos);
    EXPECT_EQ(q, D("1"));
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(
        avisos.avisos[0].texto,
        S("ATENÇÃO: O produto 000004 está configurado para baixar o estoque do produto 000001, \rmas o fator "
          "de conversão não foi corretamente configurado. \rAcesse o produto 000004 no cadastro de produtos, "
          "e "
          "corrija o problema."));
}

TEST_F(ValidaGridTest, GrupoIsentoEOperacaoDeEntradaPassam)
{
    pedido.itens = {item("000007", "1")};
    config.validaEstPorGrupo = true;
    dados.isentos = {{S("002"), S("ZZZ")}};
    EXPECT_TRUE(validacao().FValidaEstoqueLinhaGrid(0, false, D("1"), false, false).aceita());
    dados.isentos = {{S("002"), S("009")}};
    EXPECT_EQ(validacao().FValidaEstoqueLinhaGrid(0, false, D("1"), false, false).texto,
              S("Estoque insuficiente."));
    dados.isentos = {{S("002"), S("001")}};
    EXPECT_TRUE(validacao().FValidaEstoqueLinhaGrid(0, false, D("1"), false, false).aceita());

    dados.isentos.clear();
    dados.operacao = S("A");
    EXPECT_TRUE(validacao().FValidaEstoqueLinhaGrid(0, false, D("1"), false, false).aceita());
}

TEST_F(ValidaGridTest, PedidoInteiroReuneAsFaltas)
{
    struct Caso
    {
        const char *nome;
        const char *validar;
        bool avisarOnLine, faturando;
        std::vector<ItemPedido> itens;
        const char *recusa;
        const char *informacao;
    };
    const std::vector<Caso> casos = {
        {"uma falta",
         "S",
         false,
         false,
         {item("000001", "6")},
         "Estoque insuficiente para o produto 000001 - 0000 | GRADE PADRÃO.",
         ""},
        {"duas faltas",
         "S",
         false,
         false,
         {item("000001", "6"), item("000005", "1")},
         "Estoque insuficiente para o(s) seguinte(s) produto(s):\r000001 - 0000 | GRADE PADRÃO, 000005 - "
         "0000 | "
         "GRADE PADRÃO.",
         ""},
        {"A informa",
         "A",
         false,
         false,
         {item("000001", "6")},
         "",
         "Estoque insuficiente para o produto 000001 - 0000 | GRADE PADRÃO."},
        {"F recusa ao faturar",
         "F",
         false,
         true,
         {item("000001", "6")},
         "Estoque insuficiente para o produto 000001 - 0000 | GRADE PADRÃO.",
         ""},
        {"F grava sem faturar", "F", false, false, {item("000001", "6")}, "", ""},
        {"aviso on-line cala o final", "S", true, false, {item("000001", "6")}, "", ""},
        {"sem falta", "S", false, false, {item("000001", "5")}, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        config.validarEstoquePDV = S(c.validar);
        config.avisarEstoqueOnLine = c.avisarOnLine;
        config.validaComponentesKit = true;
        pedido.itens = c.itens;
        pedido.itens[0].ehKit = false;
        ValidacaoGrid v = validacao();
        int dialogos = 0;
        v.confirmaComponentesKit = [&](int) {
            ++dialogos;
            return true;
        };
        const shell::Recusa r = v.FValidaGrid(c.faturando, !c.faturando);
        EXPECT_EQ(r.texto, S(c.recusa));
        QStringList info;
        for (const shell::Aviso &a : r.avisos)
            info << a.texto;
        EXPECT_EQ(info.join(u'|'), S(c.informacao));
        EXPECT_EQ(dialogos, 0);
    }
}

TEST_F(ValidaGridTest, PassagemDosKitsSoSemAvisoOnLine)
{
    ItemPedido kit = item("000001", "1");
    kit.ehKit = true;
    pedido.itens = {kit};
    pedido.kits = {KitPedido{S("000001"), {{S("00000A"), {}, D("2"), {}}}}};
    config.validaComponentesKit = true;
    for (bool onLine : {false, true}) {
        SCOPED_TRACE(onLine);
        config.avisarEstoqueOnLine = onLine;
        ValidacaoGrid v = validacao();
        int dialogos = 0;
        v.confirmaComponentesKit = [&](int) {
            ++dialogos;
            return false;
        };
        const shell::Recusa r = v.FValidaGrid(false, true);
        EXPECT_EQ(dialogos, onLine ? 0 : 1);
        EXPECT_EQ(r.recusada(), !onLine);
    }
}

TEST_F(ValidaGridTest, KitsDisponiveisPeloComponenteQueLimita)
{
    pedido.kits = {KitPedido{S("000030"), {{S("00000A"), {}, D("2"), {}}, {S("00000B"), {}, D("1"), {}}}},
                   KitPedido{S("000031"), {{S("000006"), {}, D("1"), {}}, {S("P00001"), {}, D("1"), {}}}}};
    EstoqueKit k = validacao().FCalculaEstoqueKit(S("000030"));
    ASSERT_TRUE(k.kits);
    EXPECT_EQ(*k.kits, D("3"));
    EXPECT_EQ(k.codComponente, S("00000B"));

    config.validaEstPorGrupo = true;
    dados.isentos = {{S("002"), S("ZZZ")}};
    k = validacao().FCalculaEstoqueKit(S("000030"));
    EXPECT_EQ(*k.kits, D("4.5"));
    EXPECT_EQ(k.codComponente, S("00000A"));

    k = validacao().FCalculaEstoqueKit(S("000031"));
    EXPECT_FALSE(k.kits);
    EXPECT_TRUE(k.codComponente.isEmpty());

    k = validacao().FCalculaEstoqueKit(S("000099"));
    EXPECT_EQ(*k.kits, Decimal());
}

TEST_F(ValidaGridTest, CodigoMinimoAvulsosECusto)
{
    pedido.itens = {item("00001", "1")};
    ValidacaoGrid v = validacao();
    EXPECT_EQ(v.FValidaCodProdGrid(0).texto, S("Código de produto inválido."));
    EXPECT_EQ(v.colunaFoco, 1);

    config.avisaEstoqueMinimo = true;
    dados.estoques[{S("000001"), S("0000")}].estMinimo = D("3");
    EXPECT_TRUE(validacao().PAvisaEstoqueMinimo(S("000001"), D("1")).avisos.empty());
    const shell::Recusa m = validacao().PAvisaEstoqueMinimo(S("000001"), D("2"));
    ASSERT_EQ(m.avisos.size(), 1u);
    EXPECT_EQ(m.avisos[0].texto, S("O produto \"000001\" atingiu o estoque mínimo.\rEstoque mínimo: 3."));
}

} // namespace
