#include "pdv/CabecalhoPedido.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

TEST(CamposCabecalho, VencimentoDoContratoPosPago)
{
    EXPECT_EQ(FDataVenPos(QDate(2024, 2, 29)), QDate(2025, 2, 28));
    EXPECT_EQ(FDataVenPos(QDate(2026, 3, 10)), QDate(2027, 3, 10));
    EXPECT_EQ(FDataVenPos(QDate(2023, 2, 28)), QDate(2024, 2, 28));
}

TEST(CamposCabecalho, ComissaoPeloNivelDoPreco)
{
    ParametrosCabecalho p;
    p.comissao1 = D("1");
    p.comissao2 = D("2");
    p.comissao3 = D("3");
    struct Caso
    {
        const char *vendido, *comissao;
    } casos[] = {
        {"100", "3"},   {"120", "3"}, {"90", "2"}, // 90 is the midpoint of 100 and 80
        {"89.99", "1"}, {"80", "1"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.vendido);
        EXPECT_EQ(FComissaoPorPreco(p, D("100"), D("80"), D(k.vendido)), D(k.comissao));
    }
    p.comissao2.reset();
    EXPECT_EQ(FComissaoPorPreco(p, D("100"), D("80"), D("90")), D("0"));
}

TEST(CamposCabecalho, PrazosLiberadosPorCodigoInteiro)
{
    struct Caso
    {
        const char *lista, *prazo;
        bool liberado;
    } casos[] = {
        {"", "002", true},         {"   ", "002", true},       {"001030", "001", true},
        {"001030", "030", true},   {"001030", "010", false},   {"001030", "002", false},
        {"001/030/", "030", true}, {"001/030/", "010", false}, {"001;030", "030", true},
        {"001 030", "003", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.lista) + " " + k.prazo);
        EXPECT_EQ(FlocPrazos(QString::fromLatin1(k.lista), QString::fromLatin1(k.prazo)), k.liberado);
    }
}

TEST(CamposCabecalho, DataDoReceber)
{
    const QDate pedido(2026, 3, 1), entrega(2026, 3, 20), hoje(2026, 3, 10);
    struct Caso
    {
        bool porEntrega, porFatura;
        QDate entrega, esperada;
    } casos[] = {
        {false, false, entrega, pedido}, {true, false, entrega, entrega}, {true, false, QDate(), pedido},
        {false, true, entrega, hoje},    {true, true, entrega, hoje},
    };
    for (const Caso &k : casos) {
        ParametrosCabecalho p;
        p.gerarRecDataEntrega = k.porEntrega;
        p.gerarRecDataFatura = k.porFatura;
        EXPECT_EQ(FDataReceber(p, pedido, k.entrega, hoje), k.esperada);
    }
}

TEST(CamposCabecalho, ProdutoRepetidoPelaGrade)
{
    ParametrosCabecalho p;
    CamposCabecalho cab;
    cab.linhas = {{S("000001"), S("0001"), {}},
                  {S("000002"), S("0001"), {}},
                  {S("000001"), S("00012"), {}},
                  {S("000002"), S("2"), {}}};
    EXPECT_TRUE(FProdutoRepetido(p, cab, 2)) << "the grade's first four characters";
    EXPECT_FALSE(FProdutoRepetido(p, cab, 1));
    EXPECT_FALSE(FProdutoRepetido(p, cab, 3)) << "\"2\" is grade 0002";
    cab.linhas[1].codGrade = S("0002");
    EXPECT_TRUE(FProdutoRepetido(p, cab, 3));
    p.aceitarProdutosRepetidos = true;
    EXPECT_FALSE(FProdutoRepetido(p, cab, 2));
    p.aceitarProdutosRepetidos = false;
    cab.pedidoDeOrcamento = true;
    EXPECT_FALSE(FProdutoRepetido(p, cab, 2));
}

TEST(CamposCabecalho, TabelaDePrecoDoTipoDeVenda)
{
    EXPECT_EQ(FItensPrecoPadrao().size(), 5);
    const int esperados[] = {-1, 0, 1, 2, 3, 4, -1, -1};
    for (int usarPreco = 0; usarPreco < 8; ++usarPreco)
        EXPECT_EQ(FIndicePrecoPadrao(usarPreco), esperados[usarPreco]) << usarPreco;
}

TEST(CamposCabecalho, DocumentoNaMascara)
{
    struct Caso
    {
        const char *tipo, *documento, *formatado;
    } casos[] = {
        {"F", "12345678909", "123.456.789-09"},
        {"J", "12345678000195", "12.345.678/0001-95"},
        {"F", "123.456.789-09", "123.456.789-09"},
        {"X", "12345678909", "12345678909"},
        {"F", "1234", "1234"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(FFormataCpfCnpj(QString::fromLatin1(k.tipo), QString::fromLatin1(k.documento)),
                  QString::fromLatin1(k.formatado));
}
