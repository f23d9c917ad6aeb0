// Not a check: the peak-hour and shift charts (no menu item of their own) in the main window at
// 1366x768 over two days of coupons, for a person to try them in a real window. Runs only with
// CORVANE_OLHAR_TELA=1 and waits until the main window is closed.
#include "shell/nucleo/Globais.h"
#include "shell/ui/MenuPrin.h"
#include "station/tests/support/CuponsGrafico.h"
#include "station/ui/GraficosVenda.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(OlharGraficos, PicoETurnosNaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::CuponsGrafico cupons(*cx);
    const char *produtos[] = {"000045", "000045", "000046"};
    const char *vendedores[] = {"0001", "0002"};
    std::vector<QByteArray> horas;
    for (int dia = 10; dia <= 11; ++dia)
        for (int i = 0; i < 60; ++i) {
            horas.push_back(QTime(6, 0)
                                .addSecs(i * 900 + (i * 37) % 600)
                                .toString(QStringLiteral("hh:mm:ss"))
                                .toLatin1());
            // Now and then a large sale, to see the thousands in the labels and the axis.
            const QByteArray qtd = QByteArray::number(i % 9 == 4 ? 1234.5 : 5 + (i * 13) % 50);
            horas.push_back(qtd);
            cupons.item({.data = QDate(2012, 3, dia),
                         .hora = horas[horas.size() - 2].constData(),
                         .quantidade = horas.back().constData(),
                         .vendedor = vendedores[i % 2],
                         .produto = produtos[i % 3],
                         .turno = i < 24 ? "01" : "02"});
        }
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    janela.resize(1366, 740);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    (new posto::TFVendTurno(janela.dados().CnCorvane()))->mostra();
    (new posto::TFHorPico(janela.dados().CnCorvane()))->mostra();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 30 * 60 * 1000));
}
