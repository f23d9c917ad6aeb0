#include "pdv/ConsultaPedido.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

TEST(FiltroPedidos, DatasDoFiltro)
{
    const QDate hoje(2026, 3, 10);
    struct Caso
    {
        const char *ini, *fim;
        QString texto; // empty: accepted
        const char *campo, *iniDepois, *fimDepois;
    };
    const Caso casos[] = {
        {"  /  /    ", "  /  /    ", S("Preencha a Data Inicial!"), "DataIni", "", ""},
        {"", "", S("Preencha a Data Inicial!"), "DataIni", "", ""},
        {"05/03", "", {}, "", "05/03/2026", ""}, // the year of today
        {"05/03", "10/03", {}, "", "05/03/2026", "10/03/2026"},
        {"05/03/2026", "05/03/2026", {}, "", "05/03/2026", "05/03/2026"},
        // The end before the start clears the start (the start's own check first).
        {"10/03/2026", "05/03/2026", S("Data Inicial não pode ser maior que Data Final!"), "DataIni", "",
         "05/03/2026"},
        {"31/02/2026", "", S("Data Inválida!"), "DataIni", "", ""},
        {"05/03/2026", "32/03/2026", S("Data Inválida!"), "DataFim", "05/03/2026", ""},
    };
    // As the dialog's Enter runs them: the start's check, then the end's on what it left.
    const auto filtro = [&](const QString &ini, const QString &fim) {
        const DatasFiltro d = FVerificaDataInicial(ini, fim, hoje, 50);
        return d.ok() ? FVerificaDataFinal(d.dataIni, d.dataFim, hoje, 50) : d;
    };
    for (const Caso &c : casos) {
        const DatasFiltro d = filtro(QString::fromLatin1(c.ini), QString::fromLatin1(c.fim));
        const std::string nome = std::string(c.ini) + " - " + c.fim;
        EXPECT_EQ(d.recusa.texto, c.texto) << nome;
        EXPECT_EQ(d.recusa.campo, QString::fromLatin1(c.campo)) << nome;
        EXPECT_EQ(d.dataIni, QString::fromLatin1(c.iniDepois)) << nome;
        EXPECT_EQ(d.dataFim, QString::fromLatin1(c.fimDepois)) << nome;
    }
}

TEST(FiltroPedidos, DataFinalAntesDaInicialLimpaAInicial)
{
    // Leaving the end date after Enter: the start date goes.
    const DatasFiltro d = FVerificaDataFinal(S("10/03/2026"), S("05/03"), QDate(2026, 3, 10), 50);
    EXPECT_EQ(d.recusa.texto, S("Data Final não pode ser menor que Dada Inicial!"));
    EXPECT_EQ(d.recusa.campo, S("DataIni"));
    EXPECT_TRUE(d.recusa.limpaCampo);
    EXPECT_EQ(d.dataIni, QString());
    EXPECT_EQ(d.dataFim, S("05/03/2026"));
}
