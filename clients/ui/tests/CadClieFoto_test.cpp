#include "clients/ui/CadClieFoto.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

QByteArray imagem(const char *formato, QColor cor)
{
    QImage i(8, 6, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    i.save(&b, formato);
    return bytes;
}

// A bitmap and a JPEG are read; anything else is no picture.
TEST(CarregaFotoTest, BitmapDepoisJpeg)
{
    teste::aplicacao();
    EXPECT_EQ(FCarregaFoto(imagem("BMP", Qt::red)).pixelColor(0, 0), QColor(Qt::red));
    const QImage jpeg = FCarregaFoto(imagem("JPEG", Qt::blue));
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), QSize(8, 6));
    EXPECT_TRUE(FCarregaFoto(QByteArray("não é imagem")).isNull());
    EXPECT_TRUE(FCarregaFoto(imagem("PNG", Qt::green)).isNull());
}

// The dialog: two pictures added in a row, browsed with wrap-around, one deleted; an unknown
// extension refused; a level-1 user only consults.
TEST(CadClieFotoTest, IncluiNavegaExclui)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    QTemporaryDir pasta;
    const QString bmp = pasta.filePath(QStringLiteral("a.bmp")),
                  jpg = pasta.filePath(QStringLiteral("b.jpg")),
                  png = pasta.filePath(QStringLiteral("c.png"));
    for (const auto &[arquivo, formato] :
         {std::pair{bmp, "BMP"}, std::pair{jpg, "JPEG"}, std::pair{png, "PNG"}}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(imagem(formato, Qt::red));
    }
    TFCadClieFoto d(nullptr, cx.get());
    d.abre(QStringLiteral("00000005"), QStringLiteral("ZE"), shell::ModoTela::Alteracao, QStringLiteral("3"));
    QString escolhido;
    d.escolheArquivo = [&] { return escolhido; };
    d.BtIncClick();
    escolhido = png;
    d.BtSelecImgClick();
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Formato de arquivo inválido."));
    EXPECT_FALSE(d.BtGravar->isEnabled());
    for (const QString &a : {bmp, jpg}) {
        escolhido = a;
        d.BtSelecImgClick();
        EXPECT_TRUE(d.BtGravar->isEnabled());
        d.BtGravarClick();
        EXPECT_TRUE(d.BtSelecImg->isEnabled()); // ready for the next one
    }
    mensagens.limpa();
    d.BtConsClick();
    ASSERT_EQ(d.fotos().size(), 2u);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(d.Imagem->pixmap().isNull());
    d.navega(1);
    EXPECT_EQ(d.atual(), 1);
    d.navega(1);
    EXPECT_EQ(d.atual(), 0); // past the last: the first
    d.navega(-1);
    EXPECT_EQ(d.atual(), 1);
    d.BtExcClick();
    ASSERT_EQ(d.fotos().size(), 1u);
    EXPECT_EQ(d.fotos()[0].sequencia, 1);

    TFCadClieFoto consulta(nullptr, cx.get());
    consulta.abre(QStringLiteral("00000005"), QStringLiteral("ZE"), shell::ModoTela::Consulta,
                  QStringLiteral("1"));
    EXPECT_FALSE(consulta.BtInc->isEnabled());
    EXPECT_FALSE(consulta.BtExc->isEnabled());
    EXPECT_TRUE(consulta.BtCons->isEnabled());
}

} // namespace
