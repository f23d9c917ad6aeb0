// The stock-ledger rows of an invoiced order: which items write, movement type, grade and price of
// each row, kits through their components, and the exchange rows of used goods.
#include "billing/faturamento/EstoqueFatura.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOSE");
    s.DataMovAtual = S("10/03/2026");
    return s;
}

// 000001 plain, 000002 kept in one stock row (GRADE 2), 000003 a service, 000004 a service with
// serials, 000005 graded, 000010 a kit of 000001 (2) and 000003 (1), 000011 a kit of 000001 (1) and
// 000002 (0 counts as 1).
void prepara(db::Conexao &cx)
{
    struct P
    {
        const char *cod, *tipo, *serie;
        int grade;
    };
    for (const P &p : {P{"000001", "P", "N", 0}, P{"000002", "P", "N", 2}, P{"000003", "S", "N", 0},
                       P{"000004", "S", "S", 0}, P{"000005", "P", "N", 1}, P{"000010", "P", "N", 0},
                       P{"000011", "P", "N", 0}, P{"000020", "P", "N", 0}, P{"000021", "S", "N", 0}}) {
        cx.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, CONTROLESERIE, GRADE) VALUES "
              "(:P, :D, 'UN', :T, :S, :G)"),
            {{S("P"), S(p.cod)},
             {S("D"), S("Produto ") + S(p.cod)},
             {S("T"), S(p.tipo)},
             {S("S"), S(p.serie)},
             {S("G"), std::int64_t(p.grade)}});
        for (const char *g : {"0000", "0001"})
            cx.executar(
                S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', :G, 100)"),
                {{S("P"), S(p.cod)}, {S("G"), S(g)}});
    }
    for (const char *sql :
         {"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000001', 2)",
          "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000003', 1)",
          "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000011', '000001', 1)",
          "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000011', '000002', 0)"})
        cx.executar(S(sql));
}

EntradaEstoqueFatura entrada()
{
    EntradaEstoqueFatura e;
    e.codEmpresa = S("01");
    e.codCliente = S("00000001");
    e.codPedido = S("00000100");
    e.numOrdem = S("00000100");
    e.dtMovimento = S("10/03/2026");
    e.atualEst = true;
    e.tpOperacao = S("2");
    return e;
}

ItemEstoqueFatura item(const char *codProd, const char *grade = "0001", const char *quantidade = "1",
                       const char *preco = "100", const char *desconto = "0")
{
    ItemEstoqueFatura i;
    i.codEmpresa = S("01");
    i.codPedido = S("00000100");
    i.codProd = S(codProd);
    i.codGrade = S(grade);
    i.unidadeSaida = S("UN");
    i.quantidade = D(quantidade);
    i.precoUnit = D(preco);
    i.descontoVlr = D(desconto);
    return i;
}

QStringList razao(db::Conexao &cx)
{
    return linhasTexto(
        cx, S("SELECT CODPROD, CODGRADE, TIPOMOV, CAST(QUANTIDADE AS NUMERIC(15,2)), "
              "CAST(PRECOVENDA AS NUMERIC(15,2)), DOCUMENTO, TIPOAGENTE, CODIGOAGENTE FROM MVGERAL "
              "ORDER BY CODPROD, TIPOMOV"));
}

void grava(db::Conexao &cx, const EntradaEstoqueFatura &e, const ItemEstoqueFatura &i)
{
    shell::PExecutaUnidade(cx, [&] {
        PBaixaEstoqueItem(cx, sessao(), e, i);
        PGravaMvGeral_Permuta(cx, sessao(), e, i.codProd);
    });
}

} // namespace

TEST(EstoqueFatura, LinhasDeUmItem)
{
    struct Caso
    {
        const char *nome;
        std::function<void(EntradaEstoqueFatura &)> ajusta;
        ItemEstoqueFatura item;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"venda: desconto do item e geral",
         [](EntradaEstoqueFatura &e) { e.descontoPerc = D("10"); },
         item("000005", "0001", "2", "100", "5"),
         {S("000005|0001|51|2.00|85.50|00000100|C|00000001")}},
        {"grade única: 0000",
         [](EntradaEstoqueFatura &) {},
         item("000002", "0001"),
         {S("000002|0000|51|1.00|100.00|00000100|C|00000001")}},
        {"sem grade: 0000",
         [](EntradaEstoqueFatura &) {},
         item("000001", "0001"),
         {S("000001|0000|51|1.00|100.00|00000100|C|00000001")}},
        {"com grade: a do item",
         [](EntradaEstoqueFatura &) {},
         item("000005", "0001"),
         {S("000005|0001|51|1.00|100.00|00000100|C|00000001")}},
        {"devolução de venda",
         [](EntradaEstoqueFatura &e) { e.devVenda = true; },
         item("000001", "0000"),
         {S("000001|0000|06|1.00|100.00|00000100|C|00000001")}},
        {"entrada por documento próprio",
         [](EntradaEstoqueFatura &e) { e.tpOperacao = S("A"); },
         item("000001", "0000"),
         {S("000001|0000|06|1.00|100.00|00000100|C|00000001")}},
        {"operação que não mexe no estoque",
         [](EntradaEstoqueFatura &e) { e.atualEst = false; },
         item("000001"),
         {}},
        {"estoque baixado na digitação",
         [](EntradaEstoqueFatura &e) { e.baixaEstoqueNFAuto = true; },
         item("000001"),
         {}},
        {"serviço", [](EntradaEstoqueFatura &) {}, item("000003"), {}},
        {"serviço com série",
         [](EntradaEstoqueFatura &) {},
         item("000004", "0000"),
         {S("000004|0000|51|1.00|100.00|00000100|C|00000001")}},
        {"produto sem cadastro", [](EntradaEstoqueFatura &) {}, item("P00001"), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx);
        EntradaEstoqueFatura e = entrada();
        c.ajusta(e);
        grava(*cx, e, c.item);
        EXPECT_EQ(razao(*cx), c.esperado);
    }
}

TEST(EstoqueFatura, KitPelasBaixasOuPelaComposicaoPadrao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    // Kit 000010 as sold: its service left out, grade "0000", no discount.
    cx->executar(
        S("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA, "
          "UNIDADESAIDA) VALUES ('01', '51', '00000100', '000010', '000005', 3, 12.5, 'UN')"));
    cx->executar(
        S("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA, "
          "UNIDADESAIDA) VALUES ('01', '51', '00000100', '000010', '000003', 1, 5, 'UN')"));
    grava(*cx, entrada(), item("000010", "0000", "1", "50", "4"));
    EXPECT_EQ(razao(*cx), QStringList{S("000005|0000|51|3.00|12.50|00000100|C|00000001")});

    // Kit 000011 by its standard composition: 2 kits of 60.00 less 6.00 share 108.00 over 2 units of
    // component each, 27.00 a unit.
    cx->executar(S("DELETE FROM MVGERAL"));
    grava(*cx, entrada(), item("000011", "0000", "2", "60", "6"));
    EXPECT_EQ(razao(*cx), (QStringList{S("000001|0000|51|2.00|27.00|00000100|C|00000001"),
                                       S("000002|0000|51|2.00|27.00|00000100|C|00000001")}));

    // Kit 000010's standard composition: the service left out, 000001 takes the whole kit.
    cx->executar(S("DELETE FROM MVGERAL"));
    cx->executar(S("DELETE FROM BAIXANF"));
    grava(*cx, entrada(), item("000010", "0000", "1", "50"));
    EXPECT_EQ(razao(*cx), QStringList{S("000001|0000|51|2.00|25.00|00000100|C|00000001")});
}

TEST(EstoqueFatura, PermutaSoComControleDeSerie)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    for (const char *sql :
         {"INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
          "DATAPEDIDO, "
          "VALORUSADO) VALUES ('01', '51', '00000100', '000001', '000020', 'S1', '2026-03-10', 30)",
          "INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
          "DATAPEDIDO, "
          "VALORUSADO) VALUES ('01', '51', '00000100', '000001', '000020', 'S2', '2026-03-10', 20)",
          "INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
          "DATAPEDIDO, "
          "VALORUSADO) VALUES ('01', '51', '00000100', '000001', '000020', ' ', '2026-03-10', 5)",
          "INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
          "DATAPEDIDO, "
          "VALORUSADO) VALUES ('01', '51', '00000100', '000001', '000021', 'S9', '2026-03-10', 1)"})
        cx->executar(S(sql));
    EntradaEstoqueFatura e = entrada();
    e.baixaEstoqueNFAuto = true; // the exchange rows come in all the same
    grava(*cx, e, item("000001", "0000"));
    EXPECT_TRUE(razao(*cx).isEmpty()) << "no serial control";

    e.controleSerie = true;
    grava(*cx, e, item("000001", "0000"));
    EXPECT_EQ(razao(*cx), QStringList{S("000020|0000|07|2.00|0.00|00000100|C|00000001")})
        << "two serials; the used service left out";

    const TextoPermuta t = FRetPermuta(*cx, S("01"), S("00000100"), S("000001"));
    EXPECT_EQ(t.valor, D("56"));
    EXPECT_TRUE(
        t.texto.startsWith(S("Produto 000020(Série:  - Valor: 5,00) / Produto 000020(Série: S1 - Valor: "
                             "30,00)")))
        << t.texto.toStdString();
    EXPECT_TRUE(t.texto.endsWith(S("Produto 000021(Série: S9 - Valor: 1,00)")));
    EXPECT_TRUE(FRetPermuta(*cx, S("01"), S("00000100"), S("000005")).texto.isEmpty());
}

TEST(EstoqueFatura, CustoDaVendaDevolvida)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    // The returned sale 00000050's row of 000001, cost 7.25.
    cx->executar(
        S("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
          "TIPOMOV, "
          "DOCUMENTO, QUANTIDADE, PRECOCUSTO) VALUES ('01', '000001', '0000', '2026-03-01', 'C', '00000001', "
          "'51', '00000050', 1, 7.25)"));
    shell::Sessao s = sessao();
    s.VariantesInstalacao = {S("VarianteCustoDevolucaoVenda")};
    EntradaEstoqueFatura e = entrada();
    e.tpOperacao = S("A");
    e.devVenda = true;
    e.codPedidoDevol = S("00000050");
    e.tipoPedidoDevol = S("51");
    shell::PExecutaUnidade(*cx, [&] { PBaixaEstoqueItem(*cx, s, e, item("000001", "0000")); });
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT TIPOMOV, CAST(PRECOCUSTO AS NUMERIC(15,2)) FROM MVGERAL WHERE DOCUMENTO = "
                           "'00000100'")),
        QStringList{S("06|7.25")});
}

// Two workstations invoice orders of the same products at once, one with its items in the other's
// reverse order and a kit among them: every grade is locked first in one order, and the branch's
// stock ends exact.
TEST(EstoqueFaturaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("EstoqueFaturaConcorrente.DuasEstacoesPeloServidor");
    auto cx = teste::conexaoDoFilho();
    const int n = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        EntradaEstoqueFatura e = entrada();
        e.codPedido = QStringLiteral("%1").arg(n * 1000 + i, 8, 10, QLatin1Char('0'));
        std::vector<ItemEstoqueFatura> itens =
            n == 0 ? std::vector{item("000001", "0000"), item("000011", "0000")}
                   : std::vector{item("000002", "0000"), item("000001", "0000")};
        for (ItemEstoqueFatura &it : itens)
            it.codPedido = e.codPedido;
        shell::PExecutaUnidade(*cx, [&] {
            PTravaEstoqueFatura(*cx, sessao(), e, itens);
            for (const ItemEstoqueFatura &it : itens)
                PBaixaEstoqueItem(*cx, sessao(), e, it);
        });
    }
}

TEST(EstoqueFaturaConcorrente, DuasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const auto estoque = [&] {
        return linhasTexto(
            *cx, S("SELECT CODPROD, CAST(ESTOQUE AS INTEGER) FROM COMPPROD WHERE CODPROD IN ('000001', "
                   "'000002') AND CODGRADE = '0000' ORDER BY CODPROD"));
    };
    constexpr int kPedidos = 20;
    teste::rodaFilhos(S("EstoqueFaturaConcorrente.ProcessoFilho"), banco.parametros().banco, 2, kPedidos);
    // The ledger's stock counts its movements only. Per pair of orders: 000001 once plain, once in the
    // kit (one row with the plain one: same document) and once in the other order; 000002 in the kit and
    // in the other order.
    EXPECT_EQ(estoque(), (QStringList{QStringLiteral("000001|%1").arg(-3 * kPedidos),
                                      QStringLiteral("000002|%1").arg(-2 * kPedidos)}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM MVGERAL")),
              QStringList{QString::number(4 * kPedidos)});
}
