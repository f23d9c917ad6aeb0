#include "registers/ui/ParametrosForm.h"
#include "security/LiberaParametro.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;

// PARATLM.GRAVAVENDA is the list of operations whose entries leave sale prices alone: the local parameters
// offer it as a text of 100 and save a list of several codes as typed.
TEST(ParametrosUi, OperacoesQueNaoGravamPrecoDeVendaComoLista)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens(true);
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    TFCdPaFa f(*c);
    auto *lista =
        qobject_cast<QLineEdit *>(f.controle(QStringLiteral("PARATLM"), QStringLiteral("GRAVAVENDA")));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->maxLength(), 100);
    lista->setText(QStringLiteral("901;905;910"));
    const auto antigo = seguranca::liberaParametroInstalado();
    seguranca::liberaParametroInstalado() = [](const QString &, bool) { return true; };
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") == QLatin1String("1")) {
        f.setAttribute(Qt::WA_DeleteOnClose, false); // closed by "Fechar", kept for the save below
        f.resize(1360, 720);
        f.show();
        while (f.isVisible())
            QTest::qWait(100);
    }
    const bool gravou = f.BtGravarClick();
    seguranca::liberaParametroInstalado() = antigo;
    ASSERT_TRUE(gravou) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT GRAVAVENDA FROM PARATLM")).primeira().texto(u"GRAVAVENDA"),
              QStringLiteral("901;905;910"));
}
