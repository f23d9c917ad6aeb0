#include "deliveries/Entregas.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

TEST(ListaProdutosEntrega, JuntaLinhasDoMesmoCodigoExato)
{
    TListaProdutosEntrega lista;
    EXPECT_EQ(lista.FAdiciona({QStringLiteral("000123"), QStringLiteral("A"), Decimal(2)}), 0);
    EXPECT_EQ(lista.FAdiciona({QStringLiteral("0123"), QStringLiteral("B"), Decimal(1)}), 1);
    EXPECT_EQ(lista.FAdiciona({QStringLiteral("123"), QStringLiteral("C"), Decimal(1)}), 2);
    EXPECT_EQ(lista.FAdiciona({QStringLiteral("000123"), QStringLiteral("A"), Decimal::doTexto(u"0.5")}), 0);
    ASSERT_EQ(lista.quantidade(), 3);
    EXPECT_EQ(lista.FRetornaProduto(0).Quantidade, Decimal::doTexto(u"2.5"));
    EXPECT_EQ(lista.FRetornaProduto(1).Quantidade, Decimal(1));
}

TEST(ListaProdutosEntrega, QuantidadeDaGradeSemSeparadorDeMilhar)
{
    const struct
    {
        const char *texto;
        const char *esperado;
    } casos[] = {{"1.234,5", "1234.5"},
                 {"3", "3"},
                 {"0,0001", "0.0001"},
                 {"1.000.000,25", "1000000.25"},
                 {"2.5", "2.5"}};
    for (const auto &c : casos) {
        const auto q = FQuantidadeDaGrade(QString::fromLatin1(c.texto));
        ASSERT_TRUE(q) << c.texto;
        EXPECT_EQ(*q, Decimal::doTexto(QString::fromLatin1(c.esperado))) << c.texto;
    }
    EXPECT_FALSE(FQuantidadeDaGrade(QStringLiteral("abc")));
    EXPECT_EQ(FQuantidadeDaGrade(QStringLiteral("1.000"), 0), Decimal(1000)); // a whole quantity's mask
    EXPECT_EQ(FDezMilesimos(Decimal::doTexto(u"1.23456")), 12346);
}

TEST(TabelasEntrega, StatusEEventosEmbutidos)
{
    EXPECT_EQ(FDescricaoStatusPadrao(QStringLiteral("10")),
              QStringLiteral("AGUARDANDO RETIRADA EM OUTRA FILIAL"));
    EXPECT_EQ(FCorStatusPadrao(QStringLiteral("10")), QStringLiteral("$00FFD7D7"));
    EXPECT_EQ(FDescricaoStatusPadrao(QStringLiteral("1")),
              QStringLiteral("AGUARDANDO RETIRADA PELO CLIENTE"));
    EXPECT_EQ(FCorStatusPadrao(QStringLiteral("14")), QStringLiteral("$0062D99A"));
    // Past the ends or not a number: no entry, never a read outside the table.
    for (const char *c : {"00", "15", "-1", "xx", ""}) {
        EXPECT_TRUE(FDescricaoStatusPadrao(QString::fromLatin1(c)).isEmpty()) << c;
        EXPECT_TRUE(FCorStatusPadrao(QString::fromLatin1(c)).isEmpty()) << c;
    }
}

TEST(TabelasEntrega, EventosEmbutidosPorNumero)
{
    const struct
    {
        int evento;
        const char *descricao;
        const char *grupo;
    } casos[] = {
        {1, "ENTREGA DE PRODUTOS AO CLIENTE", "EXPEDIÇÃO INTERNA"},
        {5, "DEFINE ITEM DE COMPRA", "EXPEDIÇÃO INTERNA"},
        {7, "RETIRADA EM OUTRA FILIAL", "EXPEDIÇÃO INTERNA"},
        {10, "LIBERA PESO SUPERIOR NO VEÍCULO", "MONTAGEM DE CARGAS"},
        {17, "CANCELA SAÍDA DE VEÍCULOS", "LIBERAÇÃO DE VEÍCULOS"},
        {18, "FINALIZAÇÃO DO TRANPORTE", "FECHAMENTO DE ENTREGAS"}, // the stations' own spelling
        {23, "IMPRESSÃO DE NOTA FISCAL", "CONTROLE DE ENTREGA"},
        {24, "DEVOLUCAO DE PRODUTOS", "EXPEDIÇÃO INTERNA"}, // back in the first group, unaccented
        {25, "ESTORNO DE DEVOLUCAO DE PRODUTOS", "EXPEDIÇÃO INTERNA"},
    };
    for (const auto &c : casos) {
        const TEventoEntrega *e = FEventoEntregaPadrao(c.evento);
        ASSERT_NE(e, nullptr) << c.evento;
        EXPECT_EQ(QString::fromUtf8(e->Codigo),
                  QString::number(c.evento).rightJustified(2, QLatin1Char('0')));
        EXPECT_EQ(QString::fromUtf8(e->Descricao), QString::fromUtf8(c.descricao)) << c.evento;
        EXPECT_EQ(QString::fromUtf8(e->Grupo), QString::fromUtf8(c.grupo)) << c.evento;
    }
    // Every entry sits at its own number and asks a release.
    for (int n = 1; n <= int(TabelaEventosEntrega.size()); ++n) {
        ASSERT_NE(FEventoEntregaPadrao(n), nullptr) << n;
        EXPECT_EQ(QString::fromUtf8(FEventoEntregaPadrao(n)->Codigo).toInt(), n);
        EXPECT_TRUE(FEventoEntregaPadrao(n)->PedeSenha) << n;
    }
    // Past the ends: no entry, never a read outside the table.
    for (int desconhecido : {0, 26, -1, 99})
        EXPECT_EQ(FEventoEntregaPadrao(desconhecido), nullptr) << desconhecido;
}

TEST(TabelasEntrega, CorDoTextoHexadecimalENomes)
{
    const struct
    {
        const char *texto;
        QColor cor;
    } casos[] = {
        {"$00FFD7D7", QColor(0xD7, 0xD7, 0xFF)}, // blue, green, red from the right
        {"$E9E8FF", QColor(0xFF, 0xE8, 0xE9)},   {"$008AB6D7", QColor(0xD7, 0xB6, 0x8A)},
        {"clWhite", QColor(255, 255, 255)},      {"clRed", QColor(255, 0, 0)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FCorDoTexto(QString::fromLatin1(c.texto)), c.cor) << c.texto;
    for (const char *invalido : {"", "$", "$XYZ", "vermelho"})
        EXPECT_FALSE(FCorDoTexto(QString::fromLatin1(invalido)).isValid()) << invalido;
}

TEST(TabelasEntrega, PerfilPermiteEventoEntreBarras)
{
    EXPECT_TRUE(FPerfilPermiteEvento(QStringLiteral("/05/"), 5));
    EXPECT_FALSE(FPerfilPermiteEvento(QStringLiteral("/05/"), 7));
    EXPECT_TRUE(FPerfilPermiteEvento(QStringLiteral("/01//07/"), 7));
    EXPECT_FALSE(FPerfilPermiteEvento(QStringLiteral("05/07"), 5)); // not enclosed
    EXPECT_FALSE(FPerfilPermiteEvento(QStringLiteral("/15/"), 5));
    EXPECT_FALSE(FPerfilPermiteEvento(QString(), 5));
}

} // namespace
