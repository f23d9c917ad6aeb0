// The practised-price query in the real main window: Alt+C is its "&Consultar" while that button can
// act, though the menu bar's "&Consultas" has the letter too.
#include "reports/station/ui/ConsVendaPreco.h"
#include "reports/station/ui/RlGerencia.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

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
