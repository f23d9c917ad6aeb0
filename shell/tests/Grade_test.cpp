#include "shell/cadastro/Grade.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Textos.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Grade, LocalizaLinha)
{
    const LinhasGrade g{{QStringLiteral("Cod"), QStringLiteral("Nome")},
                        {QStringLiteral("01"), QStringLiteral("ANA")},
                        {QStringLiteral("02"), QStringLiteral("ANA ")}};
    EXPECT_EQ(FLocalizaLinhaGrid(g, 1, -1, QStringLiteral("ANA")), 1);
    EXPECT_EQ(FLocalizaLinhaGrid(g, 1, 1, QStringLiteral("ANA")), -1); // trailing blank differs
    EXPECT_EQ(FLocalizaLinhaGrid(g, 1, 0, QStringLiteral("ANA ")), 2);
    EXPECT_EQ(FLocalizaLinhaGrid(g, 0, -1, QStringLiteral("Cod")), 0); // the title row counts
    EXPECT_EQ(FLocalizaLinhaGrid(g, 0, -1, QStringLiteral("  ")), -1);
}

TEST(Grade, OrdenaPorTextoNumeroEData)
{
    struct Caso
    {
        int tipo;
        QStringList celulas, esperado;
    };
    const Caso casos[] = {
        {1, {"10,50", "2,00", "1.000,00"}, {"2,00", "10,50", "1.000,00"}},
        {2, {"01/01/2024", "31/12/2023", "15/06/2023"}, {"15/06/2023", "31/12/2023", "01/01/2024"}},
        {0, {"beta", "Alfa", "gama"}, {"Alfa", "beta", "gama"}},
    };
    for (const Caso &c : casos) {
        LinhasGrade g{{QStringLiteral("T"), QStringLiteral("X")}};
        for (int i = 0; i < c.celulas.size(); ++i)
            g.push_back({c.celulas[i], QString::number(i)});
        POrdenaGrid(g, 0, 2, c.tipo);
        QStringList ordem;
        for (std::size_t r = 1; r < g.size(); ++r)
            ordem << g[r][0];
        EXPECT_EQ(ordem, c.esperado) << c.tipo;
        EXPECT_EQ(g[0][0], QStringLiteral("T"));
    }
    LinhasGrade so{{QStringLiteral("T")}};
    POrdenaGrid(so, 0, 1, 0);
    EXPECT_EQ(so.size(), 1u);
}

TEST(Grade, ColunasNaoOrdenadasFicam)
{
    LinhasGrade g{{"T", "X", "Y"}, {"b", "1", "fica1"}, {"a", "2", "fica2"}};
    POrdenaGrid(g, 0, 2, 0);
    EXPECT_EQ(g[1], (QStringList{"a", "2", "fica1"}));
}

TEST(Grade, ValoresComDecimaisConfigurados)
{
    EXPECT_EQ(FFormataValorPesquisa(Decimal::doTexto(u"1234.5"), 3), QStringLiteral("1234,500"));
    EXPECT_EQ(FFormataValorPesquisa(Decimal::doTexto(u"1234.5"), 0), QStringLiteral("1234,5"));
    EXPECT_EQ(FMascaraDecimais(0), QStringLiteral("##0."));
    EXPECT_EQ(FCampoRotuloLivre(QStringLiteral("CAMPOLIVRE12"), QStringLiteral("Cli")),
              QStringLiteral("CampoLivreCli12"));
}

TEST(Grade, MascaraDeRelatorioPorDecimais)
{
    // Ten characters whatever the decimals, the thousands separator where a digit group fits; the
    // value is right-aligned to the mask's length.
    const struct
    {
        int decimais;
        const char *mascara, *numero;
    } casos[] = {
        {-1, "####,,##0.", "     1.235"},   {0, "####,,##0.", "     1.235"},
        {1, "###,,##0.0", "   1.234,5"},    {2, "###,##0.00", "  1.234,50"},
        {3, "##,##0.000", " 1.234,500"},    {4, "#,##0.0000", "1.234,5000"},
        {5, "###0.00000", "1234,50000"},    {6, "##0.000000", "1234,500000"},
        {8, "0.00000000", "1234,50000000"}, {9, "0.000000000", "1234,500000000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.decimais);
        const QString m = FMontaMascara(10, c.decimais);
        EXPECT_EQ(m, QString::fromLatin1(c.mascara));
        EXPECT_EQ(FFormataNumero(m, Decimal::doTexto(u"1234.5")), QString::fromLatin1(c.numero));
    }
    EXPECT_EQ(FFormataNumero(FMontaMascara(10, 3), Decimal::doTexto(u"12.5")), QStringLiteral("    12,500"));
}

TEST(Textos, QuebraDeLinhasDoMemo)
{
    const QString longa = QString(40, QLatin1Char('a')) + QLatin1Char(' ') + QString(59, QLatin1Char('b'));
    const QStringList linhas = FQuebraLinhas(longa + QStringLiteral("   "), 60).split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], QString(40, QLatin1Char('a')));
    EXPECT_EQ(linhas[1], QString(59, QLatin1Char('b')));
    EXPECT_EQ(FQuebraLinhas(QStringLiteral("um-dois"), 4), QStringLiteral("um-\ndois"));
    EXPECT_EQ(FQuebraLinhas(QStringLiteral("a\nb\n\n"), 0), QStringLiteral("a\nb"));
    // A word wider than the line is cut at the width.
    EXPECT_EQ(FQuebraLinhas(QString(70, QLatin1Char('x')), 30),
              QString(30, QLatin1Char('x')) + QLatin1Char('\n') + QString(30, QLatin1Char('x')) +
                  QLatin1Char('\n') + QString(10, QLatin1Char('x')));
}

TEST(Textos, CodigoTipoProduto)
{
    const std::pair<const char *, const char *> casos[] = {{"T", "R"}, {"P", "V"}, {"I", "I"},
                                                           {"S", "S"}, {"X", ""},  {"", ""}};
    for (auto [letra, codigo] : casos)
        EXPECT_EQ(FCodigoTipoProduto(QLatin1String(letra)), QLatin1String(codigo)) << letra;
}
