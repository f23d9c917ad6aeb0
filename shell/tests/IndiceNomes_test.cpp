#include "shell/db/Resultado.h"

#include <gtest/gtest.h>

namespace {

// A result's column is found by name in any case, the first of repeated names, and an absent one
// is none: as a scan of the names would answer, letters beyond ASCII included.
TEST(IndiceNomes, ColunaPorNomeEmQualquerCaixa)
{
    const db::Colunas colunas(QStringList{QStringLiteral("CODPROD"), QStringLiteral("DESCRIÇÃO"),
                                          QStringLiteral("VALOR"), QStringLiteral("CODPROD"),
                                          QStringLiteral("T0"), QString()});
    const struct
    {
        const char *nome;
        int indice;
    } casos[] = {
        {"CODPROD", 0},   {"codprod", 0}, {"CodProd", 0}, {"VALOR", 2},    {"valor", 2}, {"DESCRIÇÃO", 1},
        {"descrição", 1}, {"t0", 4},      {"", 5},        {"VALORES", -1}, {"VALO", -1}, {"PRECO", -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(colunas.indice(QString::fromUtf8(c.nome)), c.indice) << c.nome;
}

// Every position of a name in any case, in order: a marker repeated in a statement is bound at each.
TEST(IndiceNomes, TodasAsPosicoesDoNome)
{
    const QStringList nomes{QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("p"),
                            QStringLiteral("P")};
    const db::IndiceNomes indice(nomes);
    EXPECT_EQ(indice.todos(u"P"), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(indice.todos(u"q"), (std::vector<int>{1}));
    EXPECT_TRUE(indice.todos(u"R").empty());
    EXPECT_EQ(indice.primeiro(u"p"), 0);
    EXPECT_EQ(db::IndiceNomes().primeiro(u"P"), -1);
}

} // namespace
