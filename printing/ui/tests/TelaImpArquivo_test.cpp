#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"

#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QCheckBox>
#include <QFile>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

void tecla(QWidget *w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

TEST(TelaImpArquivo, EnterSemNomeAbreODialogoEBotoesDeProcura)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens(true);
    QTemporaryDir dir;
    int chamadas = 0;
    bool ultimoSalvar = false;
    QString resposta = dir.filePath(QStringLiteral("relatorio.txt"));
    const TTelaImp::EscolheArquivo anterior = TTelaImp::escolheArquivo();
    TTelaImp::escolheArquivo() = [&](QWidget *, bool salvar) {
        ++chamadas;
        ultimoSalvar = salvar;
        return resposta;
    };

    TTelaImp t;
    t.FormShow();
    EXPECT_FALSE(t.btMostrarArq1->isEnabled());
    t.cbSalvarArq->setChecked(true);
    EXPECT_TRUE(t.btMostrarArq1->isEnabled());
    EXPECT_FALSE(t.btMostrarArq2->isEnabled());

    // Enter on an empty name opens the save dialog and takes its answer.
    tecla(t.edSalvarArq, Qt::Key_Return);
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(ultimoSalvar);
    EXPECT_EQ(t.edSalvarArq->text(), resposta);
    EXPECT_TRUE(t.cbSalvarArq->isChecked());

    // Leaving it empty otherwise drops the option.
    t.edSalvarArq->clear();
    t.UltimaTeclaImp = 0;
    t.edArqExit(t.cbSalvarArq);
    EXPECT_EQ(chamadas, 1);
    EXPECT_FALSE(t.cbSalvarArq->isChecked());

    // The open dialog: a file that does not exist is refused and the edit emptied.
    t.cbImprimirArq->setChecked(true);
    EXPECT_TRUE(t.btMostrarArq2->isEnabled());
    mensagens.limpa();
    t.btMostrarArq2Click();
    EXPECT_FALSE(ultimoSalvar);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Este arquivo não existe no diretório atual!")});
    EXPECT_TRUE(t.edImprimirArq->text().isEmpty());
    // A cancelled dialog keeps a saved file already typed.
    const QString salvo = dir.filePath(QStringLiteral("salvo.txt"));
    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    resposta.clear();
    t.edImprimirArq->setText(salvo);
    mensagens.limpa();
    t.btMostrarArq2Click();
    EXPECT_EQ(t.edImprimirArq->text(), salvo);
    EXPECT_TRUE(mensagens.textos().isEmpty());

    TTelaImp::escolheArquivo() = anterior;
}

// The prompt takes the size of what it shows: a small box of buttons, and the file and page
// options below them when asked, every control inside the window.
TEST(TelaImpArquivo, TamanhoSegueOQueMostra)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    conexaoImpressao() = nullptr; // no settings to look up
    TTelaImp t;
    t.show();
    t.layout()->activate();
    const QSize fechada = t.size();
    t.BtArqPagClick();
    t.layout()->activate();
    const QSize aberta = t.size();
    EXPECT_LE(fechada.height(), 300);
    EXPECT_LE(fechada.width(), 400);
    EXPECT_GT(aberta.height(), fechada.height());
    EXPECT_LE(aberta.height(), 700);
    for (QWidget *w : {static_cast<QWidget *>(t.BtCancelar), static_cast<QWidget *>(t.edSalvarArq),
                       static_cast<QWidget *>(t.btMostrarArq2), static_cast<QWidget *>(t.edPaginas)})
        EXPECT_TRUE(t.rect().contains(QRect(w->mapTo(&t, QPoint(0, 0)), w->size())))
            << w->metaObject()->className();
    t.BtCancelarClick();

    // A caller's longer title keeps room in the title bar: its text, the frame's icon and buttons.
    t.setWindowTitle(QStringLiteral("Boleta Bancária - Você Deseja?"));
    t.show();
    t.layout()->activate();
    QFont negrito = t.font();
    negrito.setBold(true);
    EXPECT_GE(t.width(), QFontMetrics(negrito).horizontalAdvance(t.windowTitle()) + 100);
    t.BtCancelarClick();
}
