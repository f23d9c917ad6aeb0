#include "products/ui/EdicaoHtml.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace produtos;

namespace {

using teste::quandoModal;

class EdicaoHtmlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::preparaDialogoModal(); }
    void SetUp() override
    {
        frame = std::make_unique<TFrameEdicaoHtml>();
        frame->Titulo = QStringLiteral("Descrição");
        frame->resize(700, 300);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void seleciona(int inicio, int fim)
    {
        QTextCursor c = frame->meHTML->textCursor();
        c.setPosition(inicio);
        c.setPosition(fim, QTextCursor::KeepAnchor);
        frame->meHTML->setTextCursor(c);
    }
    QString texto() const { return frame->meHTML->toPlainText(); }
    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<TFrameEdicaoHtml> frame;
};

// Each button of the tool bar wraps the selection; nothing selected inserts the empty pair.
TEST_F(EdicaoHtmlTest, BotoesEnvolvemASelecao)
{
    const struct
    {
        QPushButton *TFrameInsercaoCodigoHTML::*botao;
        const char *esperado;
    } casos[] = {
        {&TFrameInsercaoCodigoHTML::btNegrito, "uma <b>oferta</b> boa"},
        {&TFrameInsercaoCodigoHTML::btItalico, "uma <i>oferta</i> boa"},
        {&TFrameInsercaoCodigoHTML::btSublinhado, "uma <u>oferta</u> boa"},
        {&TFrameInsercaoCodigoHTML::btParagrafo, "uma <p>oferta</p> boa"},
    };
    for (const auto &c : casos) {
        frame->PAtribuiHTML(QStringLiteral("uma oferta boa"));
        seleciona(4, 10);
        (frame->FrameInsercaoCodigoHTML->*c.botao)->click();
        EXPECT_EQ(texto(), QString::fromUtf8(c.esperado));
    }
    frame->PAtribuiHTML(QStringLiteral("ab"));
    seleciona(1, 1);
    frame->FrameInsercaoCodigoHTML->btNegrito->click();
    EXPECT_EQ(texto(), QStringLiteral("a<b></b>b"));
}

// The colour dialog's pure red gives the FF0000 span; a cancelled dialog inserts nothing.
TEST_F(EdicaoHtmlTest, CorDaFonte)
{
    frame->PAtribuiHTML(QStringLiteral("promoção"));
    seleciona(0, 8);
    quandoModal([](QWidget *w) {
        auto *d = qobject_cast<QColorDialog *>(w);
        ASSERT_NE(d, nullptr);
        d->setCurrentColor(Qt::red);
        d->accept();
    });
    frame->FrameInsercaoCodigoHTML->btCorFonte->click();
    EXPECT_EQ(texto(), QStringLiteral("<span style=\"color: #FF0000\">promoção</span>"));

    quandoModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    frame->FrameInsercaoCodigoHTML->btCorFonte->click();
    EXPECT_EQ(texto(), QStringLiteral("<span style=\"color: #FF0000\">promoção</span>"));
}

// A cancelled URL prompt still inserts its default; a typed URL is escaped in its attribute.
TEST_F(EdicaoHtmlTest, ImagemELinkPelaCaixaDeUrl)
{
    frame->PAtribuiHTML(QStringLiteral("foto"));
    seleciona(0, 4);
    quandoModal([](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Imagem"));
        EXPECT_EQ(d->labelText(), QStringLiteral("Informe a URL da imagem."));
        EXPECT_EQ(d->textValue(), QStringLiteral("http://"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    frame->FrameInsercaoCodigoHTML->btImagem->click();
    EXPECT_EQ(texto(), QStringLiteral("<img src=\"http://\">foto</img>"));

    frame->PAtribuiHTML(QStringLiteral("ver"));
    seleciona(0, 3);
    quandoModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    frame->FrameInsercaoCodigoHTML->btLink->click();
    EXPECT_EQ(texto(), QStringLiteral("<a href=\"http://\">ver</a>"));

    frame->PAtribuiHTML(QStringLiteral("ver"));
    seleciona(0, 3);
    quandoModal([](QWidget *w) {
        auto *d = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->labelText(), QStringLiteral("Informe a URL do link."));
        d->setTextValue(QStringLiteral("http://x/\" onmouseover=\"alert(1)"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    frame->FrameInsercaoCodigoHTML->btLink->click();
    EXPECT_EQ(texto(), QStringLiteral("<a href=\"http://x/&quot; onmouseover=&quot;alert(1)\">ver</a>"));
}

// Disabled, the frame hides its tool bar and its text cannot be typed in.
TEST_F(EdicaoHtmlTest, DesabilitadoEscondeABarra)
{
    frame->SetEnabled(false);
    EXPECT_FALSE(frame->panBarraFerramentas->isVisible());
    EXPECT_FALSE(frame->meHTML->isEnabled());
    frame->SetEnabled(true);
    EXPECT_TRUE(frame->panBarraFerramentas->isVisible());
    EXPECT_TRUE(frame->meHTML->isEnabled());
}

// The preview shows the text with its accented letters encoded, runs no script, fetches no
// image and follows no link; its file is the user's alone and goes with the window. Esc keeps
// the frame's text, Ok takes the window's.
TEST_F(EdicaoHtmlTest, VisualizacaoSemScriptNemNavegacao)
{
    const QString original = QStringLiteral(
        "<p>Pão & ação</p><script>document.write('rodou')</script>"
        "<img src=\"http://exemplo.invalid/x.png\"><a href=\"http://exemplo.invalid/\">loja</a>");
    frame->PAtribuiHTML(original);
    QString arquivo;
    quandoModal([&](QWidget *w) {
        auto *janela = qobject_cast<TFPopupEdicaoHTML *>(w);
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Descrição"));
        EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized);
        arquivo = janela->FArquivoTemporario();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(
            QString::fromUtf8(f.readAll()),
            QStringLiteral("<html>\n<p>P&#227;o & a&#231;&#227;o</p><script>document.write('rodou')</script>"
                           "<img src=\"http://exemplo.invalid/x.png\"><a "
                           "href=\"http://exemplo.invalid/\">loja</a>\n</html>\n"));
        EXPECT_EQ(QFileInfo(arquivo).permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        const QString mostrado = janela->wbbPreview->toPlainText();
        EXPECT_TRUE(mostrado.contains(QStringLiteral("Pão & ação"))) << mostrado.toStdString();
        EXPECT_FALSE(mostrado.contains(QStringLiteral("rodou"))) << mostrado.toStdString();

        // A link reached from the keyboard and pressed leaves the preview where it is.
        const QUrl fonte = janela->wbbPreview->source();
        janela->wbbPreview->setFocus();
        QTest::keyClick(janela->wbbPreview, Qt::Key_Tab);
        QTest::keyClick(janela->wbbPreview, Qt::Key_Return);
        EXPECT_EQ(janela->wbbPreview->source(), fonte);

        // Typing refreshes the preview shortly after.
        janela->meHTML->setFocus();
        janela->meHTML->moveCursor(QTextCursor::End);
        QTest::keyClicks(janela->meHTML, QStringLiteral("<b>novo</b>"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return janela->wbbPreview->toPlainText().contains(QStringLiteral("novo")); }, 3000));
        QTest::keyClick(janela->meHTML, Qt::Key_Escape);
    });
    frame->btVisualizar->click();
    EXPECT_EQ(texto(), original);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo));

    quandoModal([](QWidget *w) {
        auto *janela = qobject_cast<TFPopupEdicaoHTML *>(w);
        ASSERT_NE(janela, nullptr);
        janela->meHTML->setPlainText(QStringLiteral("<b>outro</b>"));
        janela->BtOk->click();
    });
    frame->btVisualizar->click();
    EXPECT_EQ(texto(), QStringLiteral("<b>outro</b>"));
}

// Without a temporary folder the preview does not open: the error is shown, the text kept.
TEST_F(EdicaoHtmlTest, SemPastaTemporariaMostraOErro)
{
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc/sem-pasta-temporaria");
    frame->PAtribuiHTML(QStringLiteral("texto"));
    frame->btVisualizar->click();
    qputenv("TMPDIR", antes);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(QStringLiteral("Não foi possível criar")));
    EXPECT_EQ(texto(), QStringLiteral("texto"));
}

} // namespace
