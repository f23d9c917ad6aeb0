#include "station/ParaPosto.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

TEST(ListasPorEstacao, EntradaSimNao)
{
    struct Caso
    {
        const char *lista, *estacao;
        bool presente;      // what is stored after the save
        bool estava;        // whether the workstation was in the list
        const char *depois; // the list after the save
    };
    const Caso casos[] = {
        {"CAIXA1;PISTA2;", "PISTA2", false, true, "CAIXA1;"},
        {"CAIXA1;", "PISTA2", true, false, "CAIXA1;PISTA2;"},
        // A name inside a longer one is another workstation.
        {"PISTA21;", "PISTA2", true, false, "PISTA21;PISTA2;"},
        // An entry written twice by an older save ends once.
        {"A;B;A;", "A", true, true, "B;A;"},
        {"", "CAIXA1", false, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(FEstacaoNaLista(S(c.lista), S(c.estacao)), c.estava);
        EXPECT_EQ(FDefineEstacaoNaLista(S(c.lista), S(c.estacao), c.presente), S(c.depois));
    }
}

TEST(ListasPorEstacao, ValorDaEstacao)
{
    const QString lista = QStringLiteral("CAIXA1:00000235;CAIXA2:00000467;");
    EXPECT_EQ(FValorDaEstacao(lista, QStringLiteral("CAIXA2")), QStringLiteral("00000467"));
    EXPECT_FALSE(FValorDaEstacao(lista, QStringLiteral("CAIXA")));
    EXPECT_FALSE(FValorDaEstacao(QStringLiteral("CAIXA12:1;"), QStringLiteral("CAIXA1")));
    EXPECT_EQ(FValorDaEstacao(QStringLiteral("CAIXA3:;"), QStringLiteral("CAIXA3")), QString());

    // The entry replaced where the others stand.
    EXPECT_EQ(FDefineValorDaEstacao(lista, QStringLiteral("CAIXA2"), QStringLiteral("00000589")),
              QStringLiteral("CAIXA1:00000235;CAIXA2:00000589;"));
    EXPECT_EQ(FDefineValorDaEstacao(lista, QStringLiteral("CAIXA3"), QString()),
              QStringLiteral("CAIXA1:00000235;CAIXA2:00000467;CAIXA3:;"));
}

TEST(ListaEncerrante, MarcasComoTexto)
{
    std::vector<bool> marcados(15, false);
    marcados[1] = marcados[10] = true;
    EXPECT_EQ(FCodificaItensMarcados(marcados), QStringLiteral("&1#&10#"));
    marcados[1] = false;
    marcados[0] = marcados[9] = true;
    EXPECT_EQ(FCodificaItensMarcados(marcados), QStringLiteral("&0#&9#&10#"));
    EXPECT_EQ(FCodificaItensMarcados(std::vector<bool>(15, false)), QString());

    // "&10#" ticks only "Aferição": the "#" keeps item 1 from matching inside it.
    const std::vector<bool> lidos = FDecodificaItensMarcados(QStringLiteral("&10#"), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(lidos[std::size_t(i)], i == 10) << i;
    EXPECT_EQ(itensListaEncerrante().at(10), S("Aferição"));
    EXPECT_EQ(itensListaEncerrante().size(), 15);
}

TEST(ParametrosPosto, ValoresLidos)
{
    for (const auto &[lido, esperado] : {std::pair{"S", "S"}, {"N", "N"}, {"I", "I"}, {"X", "I"}, {"", "I"}})
        EXPECT_EQ(FSupEncerranteNormalizado(S(lido)), S(esperado)) << lido;
    EXPECT_EQ(FToleranciaTurno(QStringLiteral("00:15")), QTime(0, 15));
    EXPECT_EQ(FToleranciaTurno(QStringLiteral("1:30:00")), QTime(1, 30));
    for (const char *ruim : {"xx", "", "25:00"})
        EXPECT_EQ(FToleranciaTurno(S(ruim)), QTime(0, 0)) << ruim;
}
