#include "deliveries/Redistribuicao.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

const QDate kHoje(2025, 3, 10);

TEST(Redistribuicao, DividirDezDigitandoQuatroAcrescentaSeis)
{
    Redistribuicao r(Decimal(10), false, QStringLiteral("E"), kHoje);
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].data, kHoje.addDays(1));
    QString f;
    EXPECT_TRUE(r.FConfereQuantidade(QStringLiteral("4"), f).isEmpty());
    r.linhas[0].quantidade = f;
    EXPECT_TRUE(r.FFechaLinha(0).isEmpty());
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[1].quantidade, QStringLiteral("6"));
    EXPECT_EQ(r.linhas[1].data, kHoje.addDays(1));
    r.linhas.push_back({}); // an empty trailing line is dropped on OK
    EXPECT_TRUE(r.FConfirma().isEmpty());
    EXPECT_EQ(r.linhas.size(), 2u);
}

TEST(Redistribuicao, QuantidadesRecusadas)
{
    const struct
    {
        bool fracionado;
        const char *texto, *mensagem, *formatada;
    } casos[] = {
        {false, "2,5", "Produto não permite fracionamento", "3"},
        {true, "2,5", "", "2,500"},
        {true, "2,5004", "Produto não permite fracionamento", "2,500"},
        {false, "0", "Quantidade inválida! ", "0"},
        {false, "abc", "Quantidade inválida! ", "0"},
        {false, "1.000", "", "1000"},
    };
    for (const auto &c : casos) {
        Redistribuicao r(Decimal(10), c.fracionado, QStringLiteral("R"), kHoje);
        QString f;
        EXPECT_EQ(r.FConfereQuantidade(QString::fromLatin1(c.texto), f), QString::fromUtf8(c.mensagem))
            << c.texto;
        EXPECT_EQ(f, QString::fromLatin1(c.formatada)) << c.texto;
    }
}

// The remainder line the split adds is read back as it was written, and a typed keypad dot is a
// decimal point (2.5 counted as 25 before, so the split never matched).
TEST(Redistribuicao, RestoFracionadoEPontoDoTeclado)
{
    Redistribuicao r(Decimal(10), true, QStringLiteral("E"), kHoje);
    QString f;
    EXPECT_TRUE(r.FConfereQuantidade(QStringLiteral("7.5"), f).isEmpty());
    EXPECT_EQ(f, QStringLiteral("7,500"));
    r.linhas[0].quantidade = f;
    EXPECT_TRUE(r.FFechaLinha(0).isEmpty());
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_TRUE(r.FFechaLinha(1).isEmpty());
    EXPECT_EQ(r.linhas.size(), 2u);
    EXPECT_TRUE(r.FConfirma().isEmpty());
}

TEST(Redistribuicao, LinhaEConfirmacaoRecusadas)
{
    Redistribuicao r(Decimal(10), false, QStringLiteral("C"), kHoje);
    EXPECT_FALSE(r.linhas[0].data.isValid()); // no default date for a purchase
    EXPECT_EQ(r.FFechaLinha(0), QStringLiteral("Data não pode ser Nula!"));
    r.linhas[0].data = kHoje;
    EXPECT_EQ(r.FFechaLinha(0), QStringLiteral("Quantidade não pode ser Nula!"));
    r.linhas[0].quantidade = QStringLiteral("11");
    EXPECT_EQ(r.FFechaLinha(0), QStringLiteral("Quantidade maior que a permitida!"));
    r.linhas[0].quantidade = QStringLiteral("7");
    EXPECT_EQ(r.FConfirma(), QStringLiteral("Divergência nos Campos de Quantidade!\r\r Quantidade: 10.000\r "
                                            "Informado: 7.000\r Restante: 3.000"));
    r.linhas[0].data = kHoje.addDays(-1);
    EXPECT_EQ(r.FConfirma(), QStringLiteral("A data da entrega deve igual ou maior que 10/03/2025 ."));
}

} // namespace
