#include "purchases/entrada/ProdutoItem.h"

#include <gtest/gtest.h>

using namespace compras;

namespace {

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

EntradaProdutoItem entrada(const char *modo = "I")
{
    EntradaProdutoItem e;
    e.produto = ProdutoDoItem{QStringLiteral("000123"), QStringLiteral("S"), QStringLiteral("N")};
    e.modoItem = QString::fromLatin1(modo);
    e.atualEst = QStringLiteral("S");
    return e;
}

} // namespace

TEST(ProdutoDoItem, RecusasDoProdutoNaOrdem)
{
    auto e = entrada();
    EXPECT_TRUE(CodProdExit2(e).recusa.aceita());

    e.produto.reset();
    EXPECT_EQ(CodProdExit2(e).recusa.texto, QStringLiteral("Código não cadastrado."));

    e = entrada();
    e.produto->kit = true;
    e.produto->ativo = QStringLiteral("N"); // the kit is said first
    EXPECT_EQ(CodProdExit2(e).recusa.texto,
              QStringLiteral("Este produto é um kit, não é possível fazer a entrada do mesmo."));

    e = entrada();
    e.produto->ativo = QStringLiteral("N");
    EXPECT_EQ(CodProdExit2(e).recusa.texto, QStringLiteral("Produto desativado."));
    e.produto->codProd = QStringLiteral("P00123");
    EXPECT_TRUE(CodProdExit2(e).recusa.aceita());
}

TEST(ProdutoDoItem, ConsignacaoADevolverOuFaturar)
{
    struct Caso
    {
        const char *atualEst, *devConsig, *fatMerc, *emConsig, *consig, *bloqueada;
        const char *coluna; // "" accepted
    } casos[] = {
        {"S", "S", "N", "5", "0", "5", "EstoqueEmConsig"},
        {"S", "S", "N", "5", "0", "4.99", ""},
        {"N", "N", "S", "0", "2", "3", "EstoqueConsig"},
        {"N", "N", "S", "0", "3", "2", ""},
        {"S", "N", "N", "0", "0", "0", ""},
    };
    for (const auto &c : casos) {
        auto e = entrada();
        e.atualEst = QString::fromLatin1(c.atualEst);
        e.devConsig = QString::fromLatin1(c.devConsig);
        e.fatMercConsig = QString::fromLatin1(c.fatMerc);
        e.consignado = ConsignadoDoProduto{d(c.emConsig), d(c.consig), d(c.bloqueada)};
        const auto r = CodProdExit2(e).recusa;
        if (*c.coluna == 0) {
            EXPECT_TRUE(r.aceita()) << c.atualEst << c.bloqueada;
        } else {
            EXPECT_TRUE(r.texto.contains(
                QStringLiteral("(\"%1\" - \"QuantBloqueada\")").arg(QLatin1String(c.coluna))))
                << r.texto.toStdString();
        }
    }
}

TEST(ProdutoDoItem, ItemDaEntradaPorModoEOrdem)
{
    struct Caso
    {
        const char *modo;
        bool existe;
        const char *mensagem;
    } casos[] = {
        {"I", true, "Item já cadastrado para este cabeçalho."},
        {"I", false, ""},
        {"A", true, ""},
        {"E", true, ""},
        {"A", false, "Produto não cadastrado para este cabeçalho."},
        {"E", false, "Produto não cadastrado para este cabeçalho."},
    };
    for (const auto &c : casos) {
        auto e = entrada(c.modo);
        e.itemExiste = c.existe;
        EXPECT_EQ(CodProdExit2(e).recusa.texto, QString::fromUtf8(c.mensagem)) << c.modo << c.existe;
    }

    // Not in the order: refused with PRODNAOCADOC 2, a warning otherwise.
    auto e = entrada();
    e.comOrdem = true;
    e.prodNaoCadOC = 2;
    auto r = CodProdExit2(e);
    EXPECT_EQ(r.recusa.texto, QStringLiteral("Este produto não foi encontrado na lista de produtos da OC."));
    EXPECT_TRUE(r.limpaItem);
    e.prodNaoCadOC = 1;
    r = CodProdExit2(e);
    EXPECT_TRUE(r.recusa.aceita());
    ASSERT_EQ(r.avisos.size(), 1u);

    // Ordered 10, delivered 10: quantity 0 after the warning (and the quantity check then refuses 0).
    e.ordem = OrdemDoProduto{d("10"), d("10")};
    r = CodProdExit2(e);
    EXPECT_EQ(r.quantidadeDaOrdem, Decimal());
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, QStringLiteral("Este produto já excedeu sua quantidade de entrega na OC"));
    EntradaQuantidade q;
    q.quantidade = *r.quantidadeDaOrdem;
    EXPECT_EQ(QuantidadeExit2(q).recusa.texto, QStringLiteral("Quantidade deve ser maior que zero."));
    e.ordem = OrdemDoProduto{d("10"), d("4")};
    EXPECT_EQ(CodProdExit2(e).quantidadeDaOrdem, d("6"));
}

TEST(ProdutoDoItem, AvisoDoProdutoQueBaixaOutro)
{
    auto e = entrada();
    e.produto->codProdBaixa = QStringLiteral("000900");
    e.produto->fatorConvBaixa = d("12.000");
    e.produto->multDivBaixa = QStringLiteral("M");
    auto r = CodProdExit2(e);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(r.avisos[0].texto.startsWith(QStringLiteral(
        "O produto informado baixa estoque no produto 000900 com fator de conversão 12 M.\r")));
    e.modoItem = QStringLiteral("E");
    EXPECT_TRUE(CodProdExit2(e).avisos.empty());
}

TEST(QuantidadeDoItem, LimitesDaQuantidade)
{
    EntradaQuantidade base;
    base.codProd = QStringLiteral("000123");
    base.modoItem = QStringLiteral("A");
    base.quantidade = d("3");

    auto q = base;
    q.seriesDigitadas = 4;
    auto r = QuantidadeExit2(q);
    EXPECT_EQ(
        r.recusa.texto,
        QStringLiteral("A quantidade mínima deste produto é 4, pois possui 4 nº(s) de série cadastrado(s)."));
    EXPECT_EQ(r.quantidade, d("4"));
    q.seriesDigitadas = 3;
    EXPECT_TRUE(QuantidadeExit2(q).recusa.aceita());

    q = base;
    q.saldoConsignado = d("2.5");
    q.devConsig = true;
    r = QuantidadeExit2(q);
    EXPECT_EQ(r.recusa.texto,
              QStringLiteral("A quantidade máxima deste produto que pode ser devolvida por este "
                             "cliente é de 2,50 (na unidade de saída padrão)."));
    EXPECT_EQ(r.quantidade, Decimal());

    q = base;
    q.loteConsumido = d("5");
    q.quantidadeGravada = d("6");
    r = QuantidadeExit2(q);
    EXPECT_EQ(r.recusa.texto,
              QStringLiteral("Existem movimentações para um lote do produto 000123 nesta NF.\rA "
                             "quantidade mínima aceita nesta NF para este produto é de 5,00."));
    EXPECT_EQ(r.quantidade, d("6"));

    q = base;
    q.nfOrigem = QStringLiteral("4521");
    q.devolvivel = d("2");
    r = QuantidadeExit2(q);
    EXPECT_TRUE(r.recusa.texto.endsWith(QStringLiteral("na nota fiscal \"4521\".")));
    EXPECT_TRUE(r.recusa.limpaCampo);
    q.devolvivel = d("3");
    EXPECT_TRUE(QuantidadeExit2(q).recusa.aceita());

    q = base;
    q.habilitado = false;
    q.quantidade = Decimal();
    EXPECT_TRUE(QuantidadeExit2(q).recusa.aceita());
}
