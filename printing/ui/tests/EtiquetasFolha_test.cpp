#include "printing/EtiquetasFolha.h"
#include "printing/ui/DesenhoEtiquetas.h"
#include "tests/support/AplicacaoTeste.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

// Each sheet kind with a bar code, rendered and read back by an independent reader.
TEST(EtiquetasFolhaDesenho, CodigosLidosPorOutroLeitor)
{
    teste::aplicacao();
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) não instalado";
    QTemporaryDir dir;
    const RegistroEtiqueta reg{{QStringLiteral("CODPROD"), QStringLiteral("000123")},
                               {QStringLiteral("DESCRICAO"), QStringLiteral("GASOLINA ADITIVADA")},
                               {QStringLiteral("REFERENCIA"), QStringLiteral("7891234567895")},
                               {QStringLiteral("PRECO"), QVariant::fromValue(Decimal::doTexto(u"6.49"))}};
    struct Caso
    {
        int tipo;
        bool referencia;
        const char *lido;
    } casos[] = {{EtqModelo1, false, "EAN-13:7891234567895"},
                 {EtqModelo2, false, "EAN-13:7891234567895"},
                 {EtqModelo3, false, "CODE-128:000123"},
                 {EtqModelo3, true, "EAN-13:7891234567895"},
                 {EtqMatricialBarras, false, "EAN-13:7891234567895"},
                 {EtqModelo4, false, "EAN-13:7891234567895"},
                 {EtqPersonalizadaArquivo, false, "EAN-13:7891234567895"}};
    for (const Caso &c : casos) {
        const QString arquivo = dir.filePath(QStringLiteral("folha%1.png").arg(c.tipo));
        ASSERT_TRUE(
            paginaEtiquetas(planejaEtiquetasFolha(c.tipo, {reg}, c.referencia), 0, 300).save(arquivo));
        QProcess p;
        p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), arquivo});
        p.waitForFinished(30000);
        EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.lido))
            << c.tipo;
    }
}
