#include "shell/nucleo/Mensagens.h"
#include "shell/ui/EscolheConta.h"
#include "shell/ui/UtilForms.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Answers the account list as soon as it is shown: Enter picks the current row, Esc cancels.
void responde(Qt::Key tecla)
{
    QTimer::singleShot(0, [tecla] {
        auto *lista = qobject_cast<TFMostraContas *>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        QTest::keyClick(tecla == Qt::Key_Return ? static_cast<QWidget *>(lista->GridContas()) : lista, tecla);
    });
}

TEST(EscolheConta, ListaDaNaturezaDevolveAContaReduzida)
{
    teste::preparaDialogoModal();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
                       "VALUES (7, '1.1.01.001', 'CAIXA', 'D', 'A')"));
    c->executar(
        QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
                       "VALUES (9, '2.1.01.001', 'FORNECEDORES', 'C', 'A')"));
    MensageiroGravador mensagens;

    responde(Qt::Key_Return);
    const PedidoConta credito{
        QString(),
        QStringLiteral("C"),
        2,
        {{TipoMensagem::Informacao,
          QStringLiteral("Favor informar a conta contábil de crédito para este lançamento."),
          QStringLiteral("Informação! ")}}};
    EXPECT_EQ(FEscolheContaPorLista(*c, credito), std::optional<QString>(QStringLiteral("9")));
    // The request is shown before the list.
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral(
                                      "Favor informar a conta contábil de crédito para este lançamento.")});

    responde(Qt::Key_Escape);
    EXPECT_EQ(FEscolheContaPorLista(*c, PedidoConta{QString(), QStringLiteral("D"), 0, {}}), std::nullopt);
}

} // namespace
