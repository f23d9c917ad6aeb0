#include "nfe/servicos/AtualizarNFe.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfe;

TEST(AtualizarNFe, ArquivosDeCadaPrefeitura)
{
    EXPECT_EQ(FArquivosXsdPrefeitura(0), (QStringList{"nfse.xsd", "xmldsig-core-schema.xsd"}));
    EXPECT_EQ(FArquivosXsdPrefeitura(1).mid(2),
              (QStringList{"xmldsig-core-schema_v01.xsd", "TiposNFe_v01.xsd", "PedidoEnvioRPS_v01.xsd",
                           "PedidoEnvioLoteRPS_v01.xsd"}));
    EXPECT_EQ(FArquivosXsdPrefeitura(2).mid(2),
              (QStringList{"xmldsig-core-schema_v01.xsd", "tipos_nfse_v01.xsd", "nfse_pcrj_v01.xsd"}));
    EXPECT_EQ(FArquivosXsdPrefeitura(3).mid(2),
              (QStringList{"xmldsig-core-schema_v1.01.xsd", "Tipos.xsd", "ReqEnvioLoteRPS.xsd"}));
}

TEST(AtualizarNFe, PastaDeTrabalhoNovaEPrivada)
{
    QTemporaryDir base;
    const QString a = FCriaPastaTrabalhoNFe(base.filePath(QStringLiteral("Temp")));
    const QString b = FCriaPastaTrabalhoNFe(base.filePath(QStringLiteral("Temp")));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(base.filePath(QStringLiteral("Temp/"))));
    EXPECT_EQ(QFileInfo(a).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

TEST(AtualizarNFe, NomeDeArquivoSoComDigitos)
{
    EXPECT_EQ(FArquivoDoNumeroNFe(QStringLiteral("/t"), QStringLiteral("XML_NFE"),
                                  QStringLiteral(" 00001234 "), QStringLiteral(".XML")),
              QStringLiteral("/t/XML_NFE00001234.XML"));
    for (const char *ruim : {"../../etc/passwd", "12/34", "", "12a", "1 2"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(FArquivoDoNumeroNFe(QStringLiteral("/t"), QStringLiteral("XML_NFE"),
                                         QString::fromLatin1(ruim), QStringLiteral(".XML")),
                     shell::ErroNegocio);
    }
}
