#include "shell/ui/EsperaTransmissaoTela.h"

#include "tests/support/AplicacaoTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace shell;

namespace {

// An exchange that answers after `ms`, or gives up as soon as it is stopped.
QString troca(const SinalInterrupcao &s, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (s.pedido())
            return QStringLiteral("interrompida");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return QStringLiteral("resposta");
}

struct Padrao
{
    AcompanhamentoEsperaTela tela{100};
    Padrao() { PDefineAcompanhamentoPadrao(&tela); }
    ~Padrao() { PDefineAcompanhamentoPadrao(nullptr); }
};

} // namespace

// A transmission with no window of its own: after a moment the program's window shows what it
// waits for and its time, the other windows take no keys meanwhile, and its Cancel gives the
// exchange up at once; the window goes with the wait.
TEST(EsperaTransmissaoTela, MostraOPassoRecusaOutrasJanelasECancela)
{
    teste::aplicacao();
    Padrao padrao;
    QLineEdit outra;
    outra.show();
    QString passoVisto, tempoVisto;
    QTimer olho;
    QObject::connect(&olho, &QTimer::timeout, [&] {
        TfEsperaTransmissao *j = padrao.tela.janela();
        if (!j || !j->isVisible() || !passoVisto.isEmpty())
            return;
        passoVisto = j->LbPasso->text();
        tempoVisto = j->LbTempo->text();
        // CORVANE_FOTOS=<folder>: the window kept there as it shows.
        if (const QString pasta = qEnvironmentVariable("CORVANE_FOTOS"); !pasta.isEmpty())
            j->grab().save(QDir(pasta).filePath(QStringLiteral("espera-transmissao.png")));
        QTest::keyClicks(&outra, QStringLiteral("x"));
        QTest::mouseClick(j->BtCancelar, Qt::LeftButton);
    });
    olho.start(50);
    QElapsedTimer t;
    t.start();
    const QString r = FExecutaEsperando<QString>(QStringLiteral("Cancelando a NF-e."),
                                                 [](const SinalInterrupcao &s) { return troca(s, 20000); });
    EXPECT_EQ(r, QStringLiteral("interrompida"));
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(passoVisto, QStringLiteral("Cancelando a NF-e."));
    EXPECT_TRUE(tempoVisto.startsWith(QStringLiteral("Tempo decorrido: "))) << tempoVisto.toStdString();
    EXPECT_EQ(outra.text(), QString()) << "another window took input during the wait";
    EXPECT_EQ(padrao.tela.janela(), nullptr);
    // Its stop was of that wait alone: the next one goes on.
    EXPECT_EQ(FExecutaEsperando<QString>(QStringLiteral("Consultando a situação da NF-e."),
                                         [](const SinalInterrupcao &s) { return troca(s, 30); }),
              QStringLiteral("resposta"));
    // After the wait the other window takes keys again.
    QTest::keyClicks(&outra, QStringLiteral("y"));
    EXPECT_EQ(outra.text(), QStringLiteral("y"));
}

// A quick exchange shows no window at all.
TEST(EsperaTransmissaoTela, TrocaRapidaNaoMostraJanela)
{
    teste::aplicacao();
    Padrao padrao;
    bool apareceu = false;
    QTimer olho;
    QObject::connect(&olho, &QTimer::timeout, [&] { apareceu = apareceu || padrao.tela.janela(); });
    olho.start(5);
    EXPECT_EQ(FExecutaEsperando<QString>(QStringLiteral("x"),
                                         [](const SinalInterrupcao &s) { return troca(s, 20); }),
              QStringLiteral("resposta"));
    EXPECT_FALSE(apareceu);
}

// The window in front when the wait begins (a sending's progress) stays in sight: the waiting window
// goes below it, or above it when the screen has no room below.
TEST(EsperaTransmissaoTela, FicaForaDaJanelaQueEstavaNaFrente)
{
    teste::aplicacao();
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    for (const int topo : {area.top() + 100, area.bottom() - 200}) {
        Padrao padrao;
        QWidget progresso;
        progresso.setGeometry(area.center().x() - 210, topo, 420, 140);
        progresso.show();
        progresso.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&progresso));
        QRect vista;
        QTimer olho;
        QObject::connect(&olho, &QTimer::timeout, [&] {
            TfEsperaTransmissao *j = padrao.tela.janela();
            if (!j || !j->isVisible() || vista.isValid())
                return;
            vista = j->frameGeometry();
            QTest::mouseClick(j->BtCancelar, Qt::LeftButton);
        });
        olho.start(20);
        FExecutaEsperando<QString>(QStringLiteral("Aguardando o programa assinador."),
                                   [](const SinalInterrupcao &s) { return troca(s, 20000); });
        ASSERT_TRUE(vista.isValid());
        EXPECT_FALSE(vista.intersects(progresso.frameGeometry()))
            << vista.y() << " " << progresso.frameGeometry().y();
        EXPECT_TRUE(area.contains(vista)) << vista.y();
    }
}
