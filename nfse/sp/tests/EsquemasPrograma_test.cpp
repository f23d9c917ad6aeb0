// The schema files a branch's city needs in the signer's data folder are copied from the program's
// "xsd" folder when an NFS-e is issued: a file missing there stops every issue of that city.
#include "nfe/servicos/AtualizarNFe.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(EsquemasPrograma, CadaArquivoDaPrefeituraEstaAoLadoDoPrograma)
{
    const QDir xsd(QStringLiteral(NFSE_XSD_PROGRAMA));
    // 0 Belo Horizonte, 1 São Paulo, 2 Rio de Janeiro (Campinas's schemas are not shipped).
    for (const int prefeitura : {0, 1, 2}) {
        SCOPED_TRACE(prefeitura);
        const QStringList arquivos = nfe::FArquivosXsdPrefeitura(prefeitura);
        ASSERT_FALSE(arquivos.isEmpty());
        for (const QString &a : arquivos)
            EXPECT_TRUE(QFileInfo(xsd.filePath(a)).isFile()) << a.toStdString();
    }
}
