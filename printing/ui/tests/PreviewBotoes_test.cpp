#include "printing/PrintFast.h"
#include "printing/ui/Preview.h"

#include "tests/support/AplicacaoTeste.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

TEST(PreviewBotoes, ZoomAjustado)
{
    struct Caso
    {
        QSize pagina, area;
        bool inteira;
        int zoom;
    } casos[] = {
        {{794, 1123}, {794, 2000}, false, 100},     {{794, 1123}, {397, 2000}, false, 50},
        {{794, 1123}, {1588, 1123}, true, 100},     {{794, 1123}, {1588, 561}, true, 49},
        {{794, 1123}, {100000, 100000}, true, 800}, {{794, 1123}, {0, 0}, true, 100},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPFPreview::zoomAjustado(c.pagina, c.area, c.inteira), c.zoom)
            << c.area.width() << "x" << c.area.height();
}

TEST(PreviewBotoes, ZoomDosBotoesEImpressoraEscolhida)
{
    teste::aplicacao();
    TPrintFast pf;
    DadosPreview d;
    d.texto = QStringList{QStringLiteral("Relatório de teste"), QStringLiteral("fim")};
    TPFPreview janela(pf, d);
    janela.resize(900, 700);
    janela.CheckBox1->setChecked(true);
    janela.SpeedButton11Click();
    const int inteira = janela.zoom();
    janela.SpeedButton12Click();
    const int largura = janela.zoom();
    EXPECT_LE(inteira, largura);
    EXPECT_EQ(pf.Zoom, largura);
    janela.SpeedButton10Click();
    EXPECT_EQ(janela.zoom(), 100);

    // A cancelled selection keeps none; a chosen printer (here a PDF file) gets the pages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("escolhida.pdf"));
    const auto anterior = TPFPreview::selecionaImpressora();
    TPFPreview::selecionaImpressora() = [](QPrinter &, QWidget *) { return false; };
    janela.SpeedButton3Click();
    EXPECT_EQ(janela.impressoraEscolhida(), nullptr);
    TPFPreview::selecionaImpressora() = [&](QPrinter &p, QWidget *) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    janela.SpeedButton3Click();
    ASSERT_NE(janela.impressoraEscolhida(), nullptr);
    janela.SpeedButton2Click();
    TPFPreview::selecionaImpressora() = anterior;
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext não instalado";
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Relatório de teste")));
}
