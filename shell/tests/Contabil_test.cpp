#include "shell/financeiro/Contabil.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Contabil, MascaraVazia)
{
    EXPECT_EQ(FMascaraContaVazia(QStringLiteral("#.#.##.###")), QStringLiteral(" . .  .   "));
    EXPECT_EQ(FMascaraContaVazia(QStringLiteral("####")), QStringLiteral("    "));
}

TEST(Contabil, PrefixoDosPrimeirosNiveis)
{
    const QString m = QStringLiteral("#.#.##.###");
    struct Caso
    {
        const char *conta;
        int niveis;
        const char *prefixo;
    };
    for (const Caso &c :
         {Caso{"1.2.03.456", 2, "1.2.%"}, Caso{"1.2.03.456", 1, "1.%"}, Caso{"1.2.03.456", 3, "1.2.03.%"},
          // Never the last level, however many are asked.
          Caso{"1.2.03.456", 4, "1.2.03.%"}, Caso{"1.2.03.456", 9, "1.2.03.%"}, Caso{"1.2.03.456", 0, "%"}})
        EXPECT_EQ(FPrefixoContaNivel(QString::fromLatin1(c.conta), c.niveis, m),
                  QString::fromLatin1(c.prefixo))
            << c.conta << " " << c.niveis;
    // Cut to the mask's length: a one-level mask gives only the wildcard.
    EXPECT_EQ(FPrefixoContaNivel(QStringLiteral("1234"), 2, QStringLiteral("####")), QStringLiteral("%"));
}
