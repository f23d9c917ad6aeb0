#include "deliveries/ui/DefineEntrega.h"
#include "deliveries/ui/ObservacaoCompra.h"
#include "deliveries/ui/SelecionaFilial.h"
#include "deliveries/ui/SenhaGerais.h"
#include "security/HashSenha.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class DefineEntregaTelaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        seguranca::iteracoesHashSenha() = 10;
        cx = banco.conectar();
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000009', "
                           "'AREIA', 'CM')"));
        plano.documento = QStringLiteral("00000123");
        plano.codCliente = QStringLiteral("00000007");
        plano.nomeCliente = QStringLiteral("MARIA");
        plano.mascaraQuantidade = QStringLiteral("###,##0.000");
        plano.PlanoEntrega = {{QStringLiteral("000001"),
                               QStringLiteral("CIMENTO"),
                               QStringLiteral("R"),
                               Decimal(10),
                               hoje,
                               {},
                               {},
                               {}},
                              {QStringLiteral("000002"),
                               QStringLiteral("TIJOLO"),
                               QStringLiteral("R"),
                               Decimal(2),
                               hoje,
                               {},
                               {},
                               {}},
                              {QStringLiteral("000009"),
                               QStringLiteral("AREIA"),
                               QStringLiteral("E"),
                               Decimal(1),
                               hoje,
                               {},
                               {},
                               {}}};
    }
    std::unique_ptr<TFDefineEntrega> abre()
    {
        auto f = std::make_unique<TFDefineEntrega>(*cx, plano);
        f->hoje = hoje;
        f->dialogos.filial = [] { return std::optional<QString>(QStringLiteral("02")); };
        f->dialogos.observacao = [](QString &obs) {
            obs = QStringLiteral("COMPRAR NA FABRICA");
            return true;
        };
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->StringGridItens->setFocus();
        return f;
    }
    // Key by key to whatever has the focus, as a person types: the first key opens the cell's editor.
    static void digita(const QString &texto)
    {
        for (const QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static QString celula(TFDefineEntrega &f, int l, int c) { return f.StringGridItens->item(l, c)->text(); }
    static void tecla(TFDefineEntrega &f, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key(k), m);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    TDefineEntrega plano;
    const QDate hoje = QDate::currentDate();
};

// From the keyboard: "L" asks the branch, Enter walks the line to the next one, "C" asks the purchase
// observation, Enter from the last line reaches Confirma; two users release one event each in the
// authorisation dialog and both releases are logged.
TEST_F(DefineEntregaTelaTest, TiposPeloTecladoELiberacaoPorDoisUsuarios)
{
    cx->executar(QStringLiteral("INSERT INTO PERFILCE (CODPERFIL, EVENTOS) VALUES ('0001', '/05/')"));
    cx->executar(QStringLiteral("INSERT INTO PERFILCE (CODPERFIL, EVENTOS) VALUES ('0002', '/07/')"));
    for (const auto &[u, p, s] : {std::tuple{"COMPRAS", "0001", "ABC"}, std::tuple{"LOJA", "0002", "XYZ"}})
        cx->executar(
            QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODPERFILCE, SENHAHASH) VALUES (:U, :P, :H)"),
            {{QStringLiteral("U"), QString::fromLatin1(u)},
             {QStringLiteral("P"), QString::fromLatin1(p)},
             {QStringLiteral("H"), seguranca::FGeraHashSenha(QString::fromLatin1(s))}});
    auto f = abre();
    shell::MensageiroGravador mensagens;
    ASSERT_EQ(f->StringGridItens->currentColumn(), EstadoDefineEntrega::ColTipo);
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColQtde), QStringLiteral("10,000"));
    tecla(*f, Qt::Key_L);
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColTipo), QStringLiteral("L"));
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColFilial), QStringLiteral("02"));
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColStatus),
              QStringLiteral("AGUARDANDO RETIRADA EM OUTRA FILIAL"));
    tecla(*f, Qt::Key_X); // not a type: dropped
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColTipo), QStringLiteral("L"));
    for (int i = 0; i < 5; ++i)
        tecla(*f, Qt::Key_Return);
    EXPECT_EQ(f->StringGridItens->currentRow(), 1);
    EXPECT_EQ(f->StringGridItens->currentColumn(), EstadoDefineEntrega::ColTipo);
    tecla(*f, Qt::Key_C);
    EXPECT_EQ(celula(*f, 1, EstadoDefineEntrega::ColTipo), QStringLiteral("C"));
    EXPECT_EQ(plano.obsCompra, QStringLiteral("COMPRAR NA FABRICA"));
    tecla(*f, Qt::Key_Down);
    tecla(*f, Qt::Key_R); // truck line: stays E
    EXPECT_EQ(celula(*f, 2, EstadoDefineEntrega::ColTipo), QStringLiteral("E"));
    for (int i = 0; i < 5; ++i)
        tecla(*f, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f->BT_Finaliza);

    QStringList liberados;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *s = dynamic_cast<TFSenhaGerais *>(d);
        if (!s)
            return;
        for (const auto &[u, p] : {std::pair{"COMPRAS", "ABC"}, std::pair{"LOJA", "XYZ"}}) {
            s->Usuario->setText(QString::fromLatin1(u));
            s->Senha->setText(QString::fromLatin1(p));
            liberados << QString::number(s->GridEventos->rowCount());
            s->BtOk->click();
        }
    });
    tecla(*f, Qt::Key_Return);
    EXPECT_EQ(liberados, (QStringList{"2", "2"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    ASSERT_EQ(plano.PlanoEntrega.size(), 3u);
    EXPECT_EQ(plano.PlanoEntrega[0].TipoEntrega + plano.PlanoEntrega[0].FilialRetirada,
              QStringLiteral("L02"));
    EXPECT_EQ(plano.PlanoEntrega[1].TipoEntrega, QStringLiteral("C"));
    ASSERT_EQ(plano.LogEntrega.size(), 2u);
    EXPECT_EQ(plano.LogEntrega[0].Usuario + QLatin1Char('|') + plano.LogEntrega[0].Historico,
              QStringLiteral("LOJA|Liberação item para retirada em outra filial"));
    EXPECT_EQ(plano.LogEntrega[1].Usuario + QLatin1Char('|') + plano.LogEntrega[1].Historico,
              QStringLiteral("COMPRAS|Liberação item tipo Compra"));
}

// An order in consultation: only Ca&ncela works and the type keys change nothing.
TEST_F(DefineEntregaTelaTest, ModoConsultaSoCancela)
{
    plano.modoPedido = QStringLiteral("C");
    auto f = abre();
    for (auto *b : {f->Bt_Reagrupa, f->BtnRedistribui, f->BtnEndEntrega, f->BT_Finaliza})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    tecla(*f, Qt::Key_E);
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColTipo), QStringLiteral("R"));
    f->BitBtn1->click();
    EXPECT_TRUE(plano.PlanoEntrega.empty());
    EXPECT_FALSE(f->isVisible());
}

// A split of 10 into 4 and 6 puts one line in below, the next lines after it; Esc then asks before
// dropping the change, and a refused question keeps the screen.
TEST_F(DefineEntregaTelaTest, RedistribuiEEscPerguntaAntesDeSair)
{
    auto f = abre();
    f->dialogos.redistribui = [this](const LinhaDefine &l, const QString &, const QString &) {
        EXPECT_EQ(FDezMilesimos(l.Quantidade), 100000);
        return std::optional<std::vector<EstadoDefineEntrega::LinhaSplit>>(
            {{Decimal(4), hoje, {}}, {Decimal(6), hoje.addDays(2), {}}});
    };
    shell::MensageiroGravador mensagens(false);
    f->BtnRedistribui->click();
    ASSERT_EQ(f->StringGridItens->rowCount(), 4);
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColQtde), QStringLiteral("4,000"));
    EXPECT_EQ(celula(*f, 1, EstadoDefineEntrega::ColQtde), QStringLiteral("6,000"));
    EXPECT_EQ(celula(*f, 2, EstadoDefineEntrega::ColProduto), QStringLiteral("000002"));

    // The truck line refuses the split and the double click.
    f->StringGridItens->setCurrentCell(3, EstadoDefineEntrega::ColTipo);
    f->BtnRedistribui->click();
    Q_EMIT f->StringGridItens->cellDoubleClicked(3, EstadoDefineEntrega::ColTipo);
    EXPECT_EQ(mensagens.textos(), (QStringList{"Unidade de Saida do produto não permite Redistribuição.!",
                                               "Unidade de Saida do produto não permite Troca de Tipo de "
                                               "Entrega.!"}));

    f->StringGridItens->setFocus();
    tecla(*f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Deseja Cancelar as Alterações?"));
    mensagens.resposta = true;
    tecla(*f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(plano.PlanoEntrega.size(), 3u); // the memory plan as it was
}

// A date typed before today is refused on Enter and the cell emptied; Confirma then stops on it.
TEST_F(DefineEntregaTelaTest, DataDigitadaConferidaNoEnter)
{
    auto f = abre();
    shell::MensageiroGravador mensagens;
    tecla(*f, Qt::Key_Return); // to the date
    ASSERT_EQ(f->StringGridItens->currentColumn(), EstadoDefineEntrega::ColData);
    // Typed as digits over the date's mask, then Enter.
    digita(hoje.addDays(-1).toString(QStringLiteral("ddMMyyyy")));
    ASSERT_NE(QApplication::focusWidget(), f->StringGridItens);
    tecla(*f, Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{"Data da entrega não pode ser menor que a data atual!"});
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColData), QStringLiteral("  /  /    "));
    EXPECT_EQ(f->StringGridItens->currentColumn(), EstadoDefineEntrega::ColData);
    f->BT_Finaliza->click();
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Atenção! Campo \"Dt. Prevista\" é obrigatorio."));
    EXPECT_TRUE(f->isVisible());

    // A date from today on is taken and Enter goes on to the observation, typed in capitals.
    tecla(*f, Qt::Key_Left);
    tecla(*f, Qt::Key_Right);
    digita(hoje.addDays(3).toString(QStringLiteral("ddMMyyyy")));
    tecla(*f, Qt::Key_Return);
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColData),
              hoje.addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(f->StringGridItens->currentColumn(), EstadoDefineEntrega::ColObservacao);
    digita(QStringLiteral("portao azul"));
    tecla(*f, Qt::Key_Return);
    EXPECT_EQ(celula(*f, 0, EstadoDefineEntrega::ColObservacao), QStringLiteral("PORTAO AZUL"));
    EXPECT_EQ(f->StringGridItens->currentColumn(), EstadoDefineEntrega::ColFilial);
}

// At 1366x768 the whole screen fits, every button and column title inside the window.
TEST_F(DefineEntregaTelaTest, CabeEm1366x768)
{
    auto f = abre();
    EXPECT_LE(f->frameGeometry().width(), 1366);
    EXPECT_LE(f->frameGeometry().height(), 728);
    for (auto *b : {f->Bt_Reagrupa, f->BtnRedistribui, f->BtnEndEntrega, f->BitBtn1, f->BT_Finaliza}) {
        EXPECT_TRUE(f->rect().contains(b->geometry())) << b->text().toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    }
    int largura = 0;
    for (int c = 0; c < EstadoDefineEntrega::ColTipoOrigem; ++c)
        largura += f->StringGridItens->columnWidth(c);
    EXPECT_LE(largura, f->StringGridItens->viewport()->width() + 200); // the status column stretches
}

// Without hooks of the caller the screen opens the branch choice and the purchase observation: leaving
// the branch choice brings the origin type back, an observation confirmed is kept for the plan.
TEST_F(DefineEntregaTelaTest, DialogosPadraoDaFilialEDaObservacao)
{
    TFDefineEntrega f(*cx, plano);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.StringGridItens->setFocus();
    bool abriuFilial = false, abriuObservacao = false;
    QTimer::singleShot(0, [&] {
        if (auto *d = dynamic_cast<TFSelecionaFilial *>(QApplication::activeModalWidget())) {
            abriuFilial = true;
            d->BtSair->click();
        }
    });
    QTest::keyClick(f.StringGridItens, Qt::Key_L);
    EXPECT_TRUE(abriuFilial);
    EXPECT_EQ(celula(f, 0, EstadoDefineEntrega::ColTipo), QStringLiteral("R"));
    EXPECT_EQ(celula(f, 0, EstadoDefineEntrega::ColFilial), QString());
    QTimer::singleShot(0, [&] {
        if (auto *d = dynamic_cast<TFObservacaoCompra *>(QApplication::activeModalWidget())) {
            abriuObservacao = true;
            d->MemObs->setPlainText(QStringLiteral("PEDIR AO FORNECEDOR"));
            d->BtOk->click();
        }
    });
    QTest::keyClick(f.StringGridItens, Qt::Key_C);
    EXPECT_TRUE(abriuObservacao);
    EXPECT_EQ(celula(f, 0, EstadoDefineEntrega::ColTipo), QStringLiteral("C"));
    EXPECT_EQ(plano.obsCompra, QStringLiteral("PEDIR AO FORNECEDOR"));
}

// Not a check: opens the screen in a real window for a person to look at (CORVANE_OLHAR_TELA=1 with a
// display); it stays until closed.
TEST_F(DefineEntregaTelaTest, JanelaParaOlhar)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas; // the messages in real boxes, as in the program
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    plano.PlanoEntrega[1].Status = QStringLiteral("05");
    plano.codRota = QStringLiteral("00012");
    plano.nomeRota = QStringLiteral("CENTRO");
    TFDefineEntrega f(*cx, plano);
    f.exec();
    shell::defineMensageiro(antes);
}

} // namespace
