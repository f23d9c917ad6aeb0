#include "shell/nucleo/EsperaTransmissao.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace shell;

namespace {

QCoreApplication &aplicacao()
{
    static int argc = 1;
    static char nome[] = "shell_tests";
    static char *argv[] = {nome, nullptr};
    static QCoreApplication *app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

struct Acompanhamento : IAcompanhamentoEspera
{
    QStringList inicios;
    int fins = 0;
    void iniciaEspera(const QString &passo, const SinalInterrupcao &) override { inicios << passo; }
    void terminaEspera() override { ++fins; }
};

// An exchange that answers after `ms`, or gives up as soon as it is stopped.
QString troca(const SinalInterrupcao &s, int ms, Qt::HANDLE *onde = nullptr)
{
    if (onde)
        *onde = QThread::currentThreadId();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (s.pedido())
            return QStringLiteral("interrompida");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return QStringLiteral("resposta");
}

} // namespace

// The program's thread keeps its events going while the exchange runs on another one.
TEST(EsperaTransmissao, RespostaDepoisDeUmAtrasoComEventosCorrendo)
{
    aplicacao();
    Acompanhamento a;
    EscopoEspera escopo(&a);
    int batidas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
    relogio.start(20);
    Qt::HANDLE onde = nullptr;
    const QString r = FExecutaEsperando<QString>(
        QStringLiteral("Transmitindo XML."), [&](const SinalInterrupcao &s) { return troca(s, 400, &onde); });
    EXPECT_EQ(r, QStringLiteral("resposta"));
    EXPECT_NE(onde, QThread::currentThreadId());
    EXPECT_GE(batidas, 5) << "the window could not repaint during the wait";
    EXPECT_EQ(a.inicios, QStringList{QStringLiteral("Transmitindo XML.")});
    EXPECT_EQ(a.fins, 1);
    EXPECT_FALSE(escopo.sinal().pedido());
}

// Stopped before the answer: the exchange gives up and the wait ends at once; after it: the answer
// stands, and the stop is left for the caller to honour before its next step.
TEST(EsperaTransmissao, InterrupcaoAntesEDepoisDaResposta)
{
    aplicacao();
    {
        Acompanhamento a;
        EscopoEspera escopo(&a);
        QTimer::singleShot(100, [&] { escopo.sinal().pede(); });
        QElapsedTimer t;
        t.start();
        const QString r =
            FExecutaEsperando<QString>(QStringLiteral("Conferindo Protocolo."),
                                       [](const SinalInterrupcao &s) { return troca(s, 20000); });
        EXPECT_EQ(r, QStringLiteral("interrompida"));
        EXPECT_LT(t.elapsed(), 5000);
        EXPECT_EQ(a.fins, 1);
        // A pause asked after the stop does not wait.
        t.restart();
        EXPECT_FALSE(PAguardaComEventos(3000));
        EXPECT_LT(t.elapsed(), 1000);
    }
    {
        Acompanhamento a;
        EscopoEspera escopo(&a);
        const QString r = FExecutaEsperando<QString>(QStringLiteral("Transmitindo XML."),
                                                     [](const SinalInterrupcao &s) { return troca(s, 50); });
        escopo.sinal().pede();
        EXPECT_EQ(r, QStringLiteral("resposta"));
    }
    // The scope's request goes with it: a later wait is not stopped.
    EXPECT_EQ(FExecutaEsperando<QString>(QStringLiteral("x"),
                                         [](const SinalInterrupcao &s) { return troca(s, 50); }),
              QStringLiteral("resposta"));
}

// A failure of the exchange comes back to the caller with its own text; the follower is told the
// wait ended all the same.
TEST(EsperaTransmissao, FalhaVoltaComSeuTexto)
{
    aplicacao();
    Acompanhamento a;
    EscopoEspera escopo(&a);
    try {
        FExecutaEsperando<int>(QStringLiteral("Consultando NF-e."), [](const SinalInterrupcao &) -> int {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            throw ErroNegocio(QStringLiteral("A senha do certificado digital está incorreta."));
        });
        FAIL() << "the failure was lost";
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("A senha do certificado digital está incorreta."));
    }
    EXPECT_EQ(a.fins, 1);
}

// On another thread (the publication's) there is no window to paint: the exchange runs in place.
TEST(EsperaTransmissao, ForaDoProgramaPrincipalRodaNoLugar)
{
    aplicacao();
    Qt::HANDLE chamador = nullptr, onde = nullptr;
    std::thread outra([&] {
        chamador = QThread::currentThreadId();
        FExecutaEsperando<QString>(QStringLiteral("x"),
                                   [&](const SinalInterrupcao &s) { return troca(s, 1, &onde); });
    });
    outra.join();
    EXPECT_EQ(onde, chamador);
}

// An operation of several exchanges (a send's runs, pauses and consultations) has one stop: a Cancel in
// its first wait stops the pause and the exchange after it at once, and goes with the operation. Inside a
// window's scope the operation adds nothing: the window's Cancel holds.
TEST(EsperaTransmissao, OperacaoTemUmaInterrupcaoParaTodasAsEsperas)
{
    aplicacao();
    struct Cancela : IAcompanhamentoEspera
    {
        QStringList inicios;
        void iniciaEspera(const QString &passo, const SinalInterrupcao &s) override
        {
            inicios << passo;
            s.pede();
        }
        void terminaEspera() override {}
    } cancela;
    PDefineAcompanhamentoPadrao(&cancela);
    struct Restaura
    {
        ~Restaura() { PDefineAcompanhamentoPadrao(nullptr); }
    } restaura;
    {
        EscopoOperacaoEspera operacao;
        EXPECT_FALSE(FEsperaInterrompida());
        EXPECT_EQ(FExecutaEsperando<QString>(QStringLiteral("Enviando o lote."),
                                             [](const SinalInterrupcao &s) { return troca(s, 20000); }),
                  QStringLiteral("interrompida"));
        EXPECT_TRUE(FEsperaInterrompida());
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(PAguardaInterrompivel(QStringLiteral("Aguardando."), 20000));
        EXPECT_EQ(FExecutaEsperando<QString>(QStringLiteral("Consultando o lote."),
                                             [](const SinalInterrupcao &s) { return troca(s, 20000); }),
                  QStringLiteral("interrompida"));
        EXPECT_LT(t.elapsed(), 5000);
    }
    EXPECT_FALSE(FEsperaInterrompida());
    // Without a stop the pause lasts its time, followed as a wait.
    cancela.inicios.clear();
    {
        Acompanhamento a;
        EscopoEspera janela(&a);
        EscopoOperacaoEspera operacao;
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(PAguardaInterrompivel(QStringLiteral("Aguardando nova tentativa."), 200));
        EXPECT_GE(t.elapsed(), 190);
        EXPECT_EQ(a.inicios, QStringList{QStringLiteral("Aguardando nova tentativa.")});
        janela.sinal().pede();
        EXPECT_TRUE(FEsperaInterrompida());
    }
    EXPECT_EQ(cancela.inicios, QStringList());
}
