#include "nfe/comum/ExecutaAssinador.h"
#include "platform/ArquivoIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The NFS-e signer checks the city's server against the CA bundle the system names: the one given, else
// the ICP-Brasil chain kept with the certificates, else none (the signer then trusts the system's).
TEST(IniAssinadorNFSe, ArquivoCADaPastaDosCertificados)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("KVZ_NFSe.ini"));
    nfe::IniAssinadorNFSe ini;
    ini.tipoNota = QStringLiteral("BH");
    ini.pastaCertificados = pasta.filePath(QStringLiteral("certificados"));
    ASSERT_TRUE(QDir().mkpath(ini.pastaCertificados));
    auto ca = [&] {
        nfe::PGravaIniAssinador(arquivo, ini);
        return platform::ArquivoIni(arquivo).valor(QStringLiteral("NFSe"), QStringLiteral("arquivoCA"),
                                                   QStringLiteral("(sem)"));
    };
    EXPECT_EQ(ca(), QStringLiteral("(sem)"));

    const QString icp = QDir(ini.pastaCertificados).filePath(QStringLiteral("icp-brasil.pem"));
    QFile f(icp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ca(), icp);

    ini.arquivoCA = pasta.filePath(QStringLiteral("outra.pem"));
    EXPECT_EQ(ca(), ini.arquivoCA);
}

} // namespace
