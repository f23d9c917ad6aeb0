// Field texts placed in a band's lines: wrap, alignment, height, page width, overlap.
#include "reports/generator/bandas/TextoBanda.h"

#include <gtest/gtest.h>

using namespace relatorios::bandas;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

TEST(TextoBanda, QuebraDoTexto)
{
    const struct
    {
        const char *texto;
        int largura;
        QStringList esperado;
    } casos[] = {
        {"AAAA BBBB CCCC DDDD", 10, {S("AAAA BBBB "), S("CCCC DDDD")}},
        {"PRODUTO-TESTE FINAL", 9, {S("PRODUTO-"), S("TESTE "), S("FINAL")}},
        {"UMAPALAVRAENORME X", 5, {S("UMAPALAVRAENORME "), S("X")}},
        {"'A B C D' E", 4, {S("'A B C D' "), S("E")}},
        {"L1\r\nL2\nL3", 10, {S("L1"), S("L2"), S("L3")}},
        {"", 10, {S("")}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FQuebraTexto(S(c.texto), c.largura), c.esperado) << c.texto;
}

TEST(TextoBanda, PosicaoNaBanda)
{
    const auto banda = [](int linhas, int largura) {
        return QStringList(linhas, QString(largura, QLatin1Char('.')));
    };
    const struct
    {
        const char *nome;
        int linhas, pagina, linha, coluna, altura, largura;
        bool direita;
        const char *texto;
        QStringList esperado;
    } casos[] = {
        {"right: the last digits of a longer number",
         1,
         14,
         1,
         3,
         1,
         10,
         true,
         "123456789012",
         {S("..3456789012..")}},
        {"right: a short text", 1, 14, 1, 3, 1, 10, true, "42", {S("..        42..")}},
        {"left: two words a line",
         3,
         12,
         1,
         1,
         2,
         10,
         false,
         "AAAA BBBB CCCC DDDD",
         {S("AAAA BBBB .."), S("CCCC DDDD..."), S("............")}},
        {"a whole word cut to the width", 1, 12, 1, 2, 1, 4, false, "ABCDEFGH", {S(".ABCD.......")}},
        {"never past the page", 1, 8, 1, 6, 1, 10, false, "ABCDEF", {S(".....ABC")}},
        {"a row beyond the band", 2, 6, 3, 1, 1, 4, false, "AB", {S("......"), S("......")}},
        {"the height stops at the band's end",
         2,
         6,
         2,
         1,
         3,
         3,
         false,
         "AA BB CC",
         {S("......"), S("AA ...")}},
    };
    for (const auto &c : casos) {
        QStringList linhas = banda(c.linhas, c.pagina);
        PPosicionaTexto(linhas, c.linha, c.coluna, c.altura, c.largura, c.direita, S(c.texto));
        EXPECT_EQ(linhas, c.esperado) << c.nome;
    }
    // A later field overwrites an earlier one where they meet.
    QStringList linhas = banda(1, 10);
    PPosicionaTexto(linhas, 1, 1, 1, 6, false, S("AAAAAA"));
    PPosicionaTexto(linhas, 1, 4, 1, 3, false, S("BBB"));
    EXPECT_EQ(linhas, QStringList{S("AAABBB....")});
}

} // namespace
