#include "printing/ArquivoPaginas.h"
#include "printing/PrintFast.h"
#include "printing/ui/Preview.h"

#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace impressao;

// A saved page file loads inside the preview: buttons off and close refused while it loads,
// progress up to the page count, then the text and the buttons.
TEST(PreviewReimpressao, CarregaNaJanelaComProgressoERecusaFechar)
{
    teste::aplicacao();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("salvo.txt"));
    {
        TFilePage f;
        f.PAtribuiNomeArquivo(arquivo);
        ASSERT_TRUE(f.FAbreGravacao());
        for (int p = 1; p <= 3; ++p)
            for (int l = 1; l <= 2; ++l)
                f.PGravaLinha(p, l, QStringLiteral("página %1 linha %2").arg(p).arg(l));
        f.PFecha();
    }
    instalaPreview();
    shell::MensageiroGravador mensagens;
    TPrintFast pf;
    pf.Preview = true;
    pf.PrinterPort = dir.filePath(QStringLiteral("porta.prn"));
    pf.PAtribuiArquivoPaginas(arquivo);
    pf.PAtribuiReimpressao(true);
    ASSERT_TRUE(pf.FIniciaImpressao());

    struct Visto
    {
        bool carregando = false, botoesDesligados = false, progressoVisivel = false;
        bool recusou = false;
        QString statusFinal, texto;
        int maximo = 0;
        bool botoesLigados = false;
    } visto;
    QTimer::singleShot(0, [&] {
        auto *janela = qobject_cast<TPFPreview *>(QApplication::activeModalWidget());
        if (!janela)
            return;
        visto.carregando = janela->Carregando();
        visto.botoesDesligados = !janela->CheckBox1->isEnabled();
        visto.progressoVisivel = janela->ProgressBar1->isVisibleTo(janela);
        janela->reject();
        visto.recusou = janela->isVisible();
        QElapsedTimer t;
        t.start();
        while (janela->Carregando() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        visto.statusFinal = janela->textoStatus();
        visto.maximo = janela->ProgressBar1->maximum();
        visto.texto = janela->RichEdit1->toPlainText();
        visto.botoesLigados = janela->CheckBox1->isEnabled();
        janela->accept();
    });
    pf.PReimprimeArquivo();
    defineApresentadorPreview({});
    defineCarregadorReimpressao({});

    EXPECT_TRUE(visto.carregando);
    EXPECT_TRUE(visto.botoesDesligados);
    EXPECT_TRUE(visto.progressoVisivel);
    EXPECT_TRUE(visto.recusou);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Aguarde, carregando relatório...")});
    EXPECT_EQ(visto.statusFinal, QStringLiteral("Concluído !"));
    EXPECT_EQ(visto.maximo, 3);
    EXPECT_TRUE(visto.texto.contains(QStringLiteral("página 3 linha 2")));
    EXPECT_TRUE(visto.botoesLigados);
    EXPECT_FALSE(pf.emJob());
    EXPECT_FALSE(pf.Reimpressao());
    EXPECT_FALSE(QFile::exists(pf.arquivoSpool())); // removed once the window closed
}

// What the job's start had to say is shown before its preview opens, in its box, once.
TEST(PreviewReimpressao, AvisosDoInicioAntesDaPrevia)
{
    teste::aplicacao();
    QTemporaryDir dir;
    instalaPreview();
    shell::MensageiroGravador mensagens;
    TPrintFast pf;
    pf.Preview = true;
    pf.PageHeader = false;
    pf.PAtribuiArquivoPaginas(dir.path()); // a folder: the page file cannot be made
    ASSERT_TRUE(pf.FIniciaImpressao());
    pf.PEscreve(QStringLiteral("linha"), 0, true);
    bool abriu = false;
    QStringList vistoAoAbrir;
    QTimer::singleShot(0, [&] {
        if (auto *janela = qobject_cast<TPFPreview *>(QApplication::activeModalWidget())) {
            abriu = true;
            vistoAoAbrir = mensagens.textos();
            janela->accept();
        }
    });
    pf.PFinaliza();
    defineApresentadorPreview({});
    defineCarregadorReimpressao({});

    EXPECT_TRUE(abriu);
    ASSERT_EQ(vistoAoAbrir.size(), 1);
    EXPECT_TRUE(vistoAoAbrir[0].startsWith(QStringLiteral("Atenção !!! Não conseguiu criar o arquivo")));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens()[0].titulo, QStringLiteral("Informação"));
    EXPECT_TRUE(pf.avisos().empty());
}
