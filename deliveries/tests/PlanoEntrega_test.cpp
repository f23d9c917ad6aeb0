#include "deliveries/PlanoEntrega.h"

#include <map>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

const QDate kData(2025, 3, 10);

QStringList resumo(const std::vector<LinhaPlano> &plano)
{
    QStringList r;
    for (const auto &l : plano)
        r << l.CodProd + QLatin1Char(' ') + l.TipoEntrega + QLatin1Char(' ') +
                 l.Quantidade.normalizado().texto();
    return r;
}

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

TEST(PlanoEntrega, DivideLote)
{
    const struct
    {
        const char *qtd, *limIni, *limFim, *tipo;
        QStringList esperado;
    } casos[] = {
        {"10", "5", "4", "R", {"P R 4", "P R 4", "P R 2"}},
        {"3", "5", "4", "E", {"P R 3"}}, // below the start: one pick-up of everything
        {"8", "5", "4", "", {"P E 4", "P E 4"}},
        {"10", "5", "0", "R", {"P R 10"}},  // a size of zero looped forever
        {"10", "5", "-2", "E", {"P E 10"}}, // so did a negative one
        {"0,5", "0", "0,2", "R", {"P R 0.2", "P R 0.2", "P R 0.1"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(resumo(PDivideLote(QStringLiteral("P"), QStringLiteral("D"), d(c.limFim), d(c.limIni),
                                     kData, d(c.qtd), QString::fromLatin1(c.tipo))),
                  c.esperado)
            << c.qtd << " " << c.limFim;
}

class SincronizaTest : public ::testing::Test
{
protected:
    LeProdutoPlano le = [this](const QString &cod) {
        return produtos.count(cod) ? produtos.at(cod) : ProdutoPlano{};
    };
    TListaProdutosEntrega venda(std::initializer_list<std::pair<const char *, const char *>> itens)
    {
        TListaProdutosEntrega l;
        for (const auto &[cod, qtd] : itens)
            l.FAdiciona({QString::fromLatin1(cod), QStringLiteral("X"), d(qtd)});
        return l;
    }
    std::map<QString, ProdutoPlano> produtos;
};

TEST_F(SincronizaTest, ProdutoDeCaminhaoUmaUnidadePorLinha)
{
    ProdutoPlano caminhao;
    caminhao.TipoPadrao = QStringLiteral("R");
    caminhao.caminhao = true;
    produtos[QStringLiteral("CAM")] = caminhao;
    auto plano = FMontaPlano(venda({{"CAM", "3"}}), le, kData);
    EXPECT_EQ(resumo(plano), (QStringList{"CAM E 1", "CAM E 1", "CAM E 1"}));
    PSincronizaPlano(plano, venda({{"CAM", "4"}}), le, kData);
    EXPECT_EQ(plano.size(), 4u);
    plano[0].Observacao = QStringLiteral("primeira");
    plano[3].Observacao = QStringLiteral("quarta");
    PSincronizaPlano(plano, venda({{"CAM", "2"}}), le, kData);
    ASSERT_EQ(resumo(plano), (QStringList{"CAM E 1", "CAM E 1"}));
    EXPECT_TRUE(plano[0].Observacao.isEmpty()); // the first rows go
    EXPECT_EQ(plano[1].Observacao, QStringLiteral("quarta"));
    EXPECT_EQ(resumo(FMontaPlano(venda({{"CAM", "2,5"}}), le, kData)).size(), 3);
}

TEST_F(SincronizaTest, VendaMenorReduzAPrimeiraLinhaRemovidosSaemNovosEntram)
{
    ProdutoPlano comum;
    comum.TipoPadrao = QStringLiteral("R");
    produtos[QStringLiteral("A")] = comum;
    produtos[QStringLiteral("B")] = comum;
    ProdutoPlano lote;
    lote.TipoPadrao = QStringLiteral("E");
    lote.LimIni = Decimal(5);
    lote.LimFim = Decimal(4);
    produtos[QStringLiteral("L")] = lote;

    std::vector<LinhaPlano> plano{
        {QStringLiteral("A"), {}, QStringLiteral("R"), Decimal(5), kData, {}, {}, {}},
        {QStringLiteral("A"), {}, QStringLiteral("E"), Decimal(3), kData, {}, {}, {}},
        {QStringLiteral("Z"), {}, QStringLiteral("R"), Decimal(1), kData, {}, {}, {}}};
    PSincronizaPlano(plano, venda({{"A", "6"}, {"B", "2"}, {"L", "10"}}), le, kData);
    EXPECT_EQ(resumo(plano), (QStringList{"A R 3", "A E 3", "B R 2", "L E 4", "L E 4", "L E 2"}));
    // Dropping 3 more: the first row (3) equals the excess and goes alone.
    PSincronizaPlano(plano, venda({{"A", "3"}, {"B", "2"}, {"L", "10"}}), le, kData);
    EXPECT_EQ(resumo(plano).mid(0, 2), (QStringList{"A E 3", "B R 2"}));
    // A smaller row is used up and the walk goes on.
    PSincronizaPlano(plano, venda({{"A", "0,0001"}, {"B", "2"}, {"L", "10"}}), le, kData);
    EXPECT_EQ(resumo(plano).first(), QStringLiteral("A E 0.0001"));
}

} // namespace
