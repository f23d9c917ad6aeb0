#include "platform/ConfigTrelmo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(ConfigTrelmo, SubchavesValoresETipos)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("CONFIGTRELMO.ini"));
    EXPECT_FALSE(ConfigTrelmo(caminho).existe());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[EQUIPAMENTO]\nNumPDV=12\nTEF=0\nGravarEst=7\nNumeroSerie= AB 12 \nImpressora=x\n"
            "[aliquotas]\nPercAliquota0=18,5\nPercAliquota1=7.25\nPercAliquota2=dezoito\n");
    f.close();

    const ConfigTrelmo c(caminho);
    ASSERT_TRUE(c.existe());
    EXPECT_TRUE(c.existeSubchave(QStringLiteral("ALIQUOTAS")));
    EXPECT_FALSE(c.existeSubchave(QStringLiteral("FORMASPG")));
    EXPECT_TRUE(c.existeValor(QStringLiteral("Equipamento"), QStringLiteral("numpdv")));
    EXPECT_FALSE(c.existeValor(QStringLiteral("EQUIPAMENTO"), QStringLiteral("NumMaquina")));
    EXPECT_EQ(c.numero(QStringLiteral("EQUIPAMENTO"), QStringLiteral("NumPDV")), 12);
    EXPECT_FALSE(c.flag(QStringLiteral("EQUIPAMENTO"), QStringLiteral("TEF")));
    EXPECT_TRUE(c.flag(QStringLiteral("EQUIPAMENTO"), QStringLiteral("GravarEst")));
    EXPECT_EQ(c.texto(QStringLiteral("EQUIPAMENTO"), QStringLiteral("NumeroSerie")), QStringLiteral("AB 12"));
    EXPECT_DOUBLE_EQ(c.real(QStringLiteral("ALIQUOTAS"), QStringLiteral("PercAliquota0")), 18.5);
    EXPECT_DOUBLE_EQ(c.real(QStringLiteral("ALIQUOTAS"), QStringLiteral("PercAliquota1")), 7.25);
    // Another kind, or a value that is not there: an error, as the front end's store gives.
    EXPECT_THROW(c.numero(QStringLiteral("EQUIPAMENTO"), QStringLiteral("Impressora")), ErroConfigTrelmo);
    EXPECT_THROW(c.real(QStringLiteral("ALIQUOTAS"), QStringLiteral("PercAliquota2")), ErroConfigTrelmo);
    EXPECT_THROW(c.texto(QStringLiteral("ALIQUOTAS"), QStringLiteral("Servico0")), ErroConfigTrelmo);
}
