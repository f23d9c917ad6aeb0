// "Não gerar boletos para" used as a clerk uses it, offscreen, on a real database.
#include "billing/boletos/PrazosSemBoleto.h"
#include "billing/boletos/ui/PrazosNaoGerarBoletos.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace boletos;

TEST(PrazosNaoGerarBoletosTela, TicksATermWithSpaceAndSavesWithF10)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("DELETE FROM CONDPAG"));
    cx->executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')"));
    cx->executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', 'BOLETO 30')"));
    PGravaPrazosSemBoleto(*cx, {QStringLiteral("000")});

    TFPrazosnaogerarboletos &f = TFPrazosnaogerarboletos::instancia(*cx);
    int linhas = -1;
    QString titulo;
    teste::quandoModal([&](QWidget *w) {
        if (w != &f)
            return;
        titulo = f.windowTitle();
        linhas = f.ListaPrazos->count();
        if (qEnvironmentVariableIsSet("CORVANE_OLHAR_TELA"))
            f.grab().save(QStringLiteral("/tmp/prazos_olhar.png"));
        // "000 - A VISTA" was ticked: untick it, tick "030 - BOLETO 30", save
        QTest::keyClick(f.ListaPrazos, Qt::Key_Space);
        QTest::keyClick(f.ListaPrazos, Qt::Key_Down);
        QTest::keyClick(f.ListaPrazos, Qt::Key_Space);
        QTest::keyClick(f.ListaPrazos, Qt::Key_F10);
    });
    EXPECT_EQ(f.executa(), QDialog::Accepted);
    EXPECT_EQ(titulo, QStringLiteral("Não gerar boletos para"));
    EXPECT_EQ(linhas, 2);
    EXPECT_FALSE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("000")));
    EXPECT_TRUE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("030")));

    // Esc leaves what is stored as it was
    teste::quandoModal([&](QWidget *w) {
        if (w == &f) {
            QTest::keyClick(f.ListaPrazos, Qt::Key_Space);
            QTest::keyClick(f.ListaPrazos, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(f.executa(), QDialog::Rejected);
    EXPECT_TRUE(FPrazoNaoGeraBoleto(*cx, QStringLiteral("030")));
}

} // namespace
