// The practised-price query from the keyboard and the mouse: Alt+C in the real main window is its
// "&Consultar" while that button can act, though the menu bar's "&Consultas" has the letter too; a
// row picked in a list with the mouse moves on, with Enter it stays.
#include "reports/station/ui/ConsVendaPreco.h"
#include "reports/station/ui/RlGerencia.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class ConsVendaPrecoTeclasTest : public teste::FormTeste<shell::TFrmChildBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(
            S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('01', "
              "'POSTO CENTRAL LTDA', 'POSTO CENTRAL') MATCHING (CODEMPRESA)"));
        conexao->executar(S("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')"));
        conexao->executar(
            S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('02', "
              "'POSTO NORTE LTDA', 'POSTO NORTE') MATCHING (CODEMPRESA)"));
    }
    void abreJanela()
    {
        instalaFormsRelatoriosGerencia();
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        janela = std::make_unique<shell::TMenuPrin>(ambiente);
        janela->dados().CnCorvane().conectar(banco.parametros());
        janela->resize(1366, 768);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override
    {
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::FormTeste<shell::TFrmChildBasico>::TearDown();
    }
    static QString menuAberto()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu ? menu->objectName() : QString();
    }

    teste::BancoTeste banco;
    shell::AmbienteInicio ambiente;
    std::unique_ptr<shell::TMenuPrin> janela;
};

} // namespace

TEST_F(ConsVendaPrecoTeclasTest, AltCConsultaSobreOMenu)
{
    abreJanela();
    janela->executaItem(S("VdPrePra"));
    QCoreApplication::processEvents();
    auto *f = qobject_cast<TFConsVendaPreco *>(janela->formAberto(S("Vendas por preço praticado")));
    ASSERT_NE(f, nullptr);
    f->CodEmpresa->setFocus();
    QCoreApplication::processEvents();

    // Filtering: Alt+C consults; an empty branch is refused by its check, and no menu opens.
    tecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(menuAberto(), QString());
    EXPECT_EQ(mensagens.textos(), QStringList{S("O código da Empresa não pode ficar vazio.")});
    EXPECT_EQ(QApplication::focusWidget(), f->CodEmpresa);
    // With the filters typed the consult runs (this period has no rows).
    mensagens.limpa();
    f->CodEmpresa->setText(S("01"));
    f->DateIni->setText(S("01/03/2012"));
    f->DateEnd->setText(S("31/03/2012"));
    tecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(menuAberto(), QString());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem registros para os filtros informados.")});

    // Showing a result, "&Consultar" is off: Alt+C opens the menu again.
    f->PHabilitaFiltros(false);
    f->BtSair->setFocus();
    QCoreApplication::processEvents();
    mensagens.limpa();
    tecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(menuAberto(), S("Consultas1"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(ConsVendaPrecoTeclasTest, LinhaEscolhidaNaLista)
{
    auto *f = new TFConsVendaPreco(*conexao);
    abre(f);
    const struct
    {
        QComboBox *TFConsVendaPreco::*lista;
        QLineEdit *TFConsVendaPreco::*codigo;
        bool mouse;
    } casos[] = {
        {&TFConsVendaPreco::MostraEmpresa, &TFConsVendaPreco::CodEmpresa, true},
        {&TFConsVendaPreco::MostraEmpresa, &TFConsVendaPreco::CodEmpresa, false},
        {&TFConsVendaPreco::MostraTurno, &TFConsVendaPreco::CodTurno, true},
        {&TFConsVendaPreco::MostraTurno, &TFConsVendaPreco::CodTurno, false},
    };
    for (const auto &c : casos) {
        QComboBox *lista = f->*c.lista;
        QLineEdit *codigo = f->*c.codigo;
        SCOPED_TRACE(lista->objectName().toStdString() + (c.mouse ? " mouse" : " Enter"));
        codigo->clear();
        lista->setFocus();
        lista->showPopup();
        ASSERT_TRUE(lista->view()->isVisible());
        const QModelIndex linha = lista->model()->index(0, 0);
        lista->view()->setCurrentIndex(linha);
        if (c.mouse)
            QTest::mouseClick(lista->view()->viewport(), Qt::LeftButton, {},
                              lista->view()->visualRect(linha).center());
        else
            QTest::keyClick(lista->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(lista->view()->isVisible());
        EXPECT_EQ(codigo->text(), S("01"));
        QWidget *seguinte = lista == f->MostraEmpresa ? static_cast<QWidget *>(f->DateIni) : f->BtConsultar;
        EXPECT_EQ(f->focusWidget(), c.mouse ? seguinte : lista);
    }
    // After a pick with the mouse, Down on the closed list changes the branch and stays there.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    f->MostraEmpresa->setFocus();
    f->MostraEmpresa->showPopup();
    const QModelIndex primeira = f->MostraEmpresa->model()->index(0, 0);
    QTest::mouseClick(f->MostraEmpresa->view()->viewport(), Qt::LeftButton, {},
                      f->MostraEmpresa->view()->visualRect(primeira).center());
    ASSERT_EQ(f->focusWidget(), f->DateIni);
    f->MostraEmpresa->setFocus();
    QTest::keyClick(f->MostraEmpresa, Qt::Key_Down);
    EXPECT_EQ(f->CodEmpresa->text(), S("02"));
    EXPECT_EQ(f->focusWidget(), f->MostraEmpresa);
    // Tab from an empty shift drops its list down.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    f->CodTurno->clear();
    f->CodTurno->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f->CodTurno);
    tecla(Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_TRUE(f->MostraTurno->view()->isVisible());
    f->MostraTurno->hidePopup();
}
