#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(EscritaIni, TrocaUmaSecaoEGuardaAsOutras)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("sub/Brisolt.ini"));
    {
        EscritaIni a(caminho);
        a.defineValor(QStringLiteral("Largura"), QStringLiteral("300"));
        a.defineValor(QStringLiteral("Altura"), QStringLiteral("200"));
        ASSERT_TRUE(a.gravaSecao(QStringLiteral("FCadA")));
        EscritaIni b(caminho);
        b.defineValor(QStringLiteral("Largura"), QStringLiteral("10"));
        ASSERT_TRUE(b.gravaSecao(QStringLiteral("FCadB")));
        EscritaIni c(caminho);
        c.defineValor(QStringLiteral("Largura"), QStringLiteral("400"));
        c.defineValor(QStringLiteral("largura"), QStringLiteral("410")); // same key, any case
        ASSERT_TRUE(c.gravaSecao(QStringLiteral("fcada")));
    }
    ArquivoIni ini(caminho);
    EXPECT_EQ(ini.secoes(), QStringList({QStringLiteral("FCadB"), QStringLiteral("fcada")}));
    EXPECT_EQ(ini.valor(QStringLiteral("FCadA"), QStringLiteral("Largura")), QStringLiteral("410"));
    EXPECT_EQ(ini.valor(QStringLiteral("FCadA"), QStringLiteral("Altura")), QString());
    EXPECT_EQ(ini.valor(QStringLiteral("FCadB"), QStringLiteral("Largura")), QStringLiteral("10"));
}
