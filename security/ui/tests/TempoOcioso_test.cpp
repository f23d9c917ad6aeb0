#include "security/ui/TempoOcioso.h"

#include "tests/support/AplicacaoTeste.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace seguranca;

namespace {

std::unique_ptr<QEvent> mouse(QEvent::Type tipo, Qt::MouseButton botao)
{
    return std::make_unique<QMouseEvent>(tipo, QPointF(5, 5), QPointF(5, 5), botao, botao, Qt::NoModifier);
}

} // namespace

TEST(GanchoTempoOcioso, SoTecladoMovimentoCliquesEsquerdoDireitoERodaContam)
{
    teste::aplicacao();
    struct Caso
    {
        const char *nome;
        std::unique_ptr<QEvent> evento;
        bool conta;
    };
    Caso casos[] = {
        {"tecla", std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier), true},
        {"tecla solta", std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier), true},
        {"movimento", mouse(QEvent::MouseMove, Qt::NoButton), true},
        {"clique esquerdo", mouse(QEvent::MouseButtonPress, Qt::LeftButton), true},
        {"clique direito", mouse(QEvent::MouseButtonPress, Qt::RightButton), true},
        {"clique do meio", mouse(QEvent::MouseButtonPress, Qt::MiddleButton), false},
        {"soltar botão", mouse(QEvent::MouseButtonRelease, Qt::LeftButton), false},
        {"roda",
         std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                                       Qt::NoModifier, Qt::NoScrollPhase, false),
         true},
        {"pintura", std::make_unique<QEvent>(QEvent::Paint), false},
    };

    qint64 agora = 0;
    int bloqueios = 0;
    QWidget janela;
    TGanchoTempoOcioso gancho(nullptr, [&] { return agora; });
    gancho.setOnOcioso([&] { ++bloqueios; });
    gancho.PAplicaMinutos(5);
    for (Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        agora += 200000;
        QCoreApplication::sendEvent(&janela, c.evento.get());
        EXPECT_EQ(gancho.tempo().FRestante(), c.conta ? 300000 : 100000);
        gancho.PAplicaMinutos(5); // start over for the next case
    }
    EXPECT_EQ(bloqueios, 0);
    agora += 300000;
    gancho.PTempoEsgotado();
    EXPECT_EQ(bloqueios, 1);
}

TEST(GanchoTempoOcioso, SemMinutosNaoBloqueiaEDestruidoNaoRecebeMais)
{
    teste::aplicacao();
    qint64 agora = 0;
    int bloqueios = 0;
    QWidget janela;
    {
        TGanchoTempoOcioso gancho(nullptr, [&] { return agora; });
        gancho.setOnOcioso([&] { ++bloqueios; });
        gancho.PAplicaMinutos(0);
        agora += 3600000;
        gancho.PTempoEsgotado();
        EXPECT_EQ(bloqueios, 0);
        EXPECT_FALSE(gancho.tempo().Active());
    }
    // The hook went with the object: input after it must not reach it.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&janela, &tecla);
    SUCCEED();
}
