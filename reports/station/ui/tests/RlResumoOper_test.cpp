// The operations summary form: its menu item, its checks as a clerk meets them from the keyboard,
// a run through the engine to its preview, and the ways a run can end.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "registers/ui/FormDoMenu.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/station/ui/RlGerencia.h"
#include "reports/station/ui/RlResumoOper.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A page that meets a database error as it starts (a statement on a table that is not there).
class PaginaComErro : public PaginaGravada
{
public:
    explicit PaginaComErro(db::Conexao &cx) : m_cx(cx) {}
    bool inicia(const Cabecalho &c) override
    {
        m_cx.consultar(S("SELECT X FROM TABELA_QUE_NAO_EXISTE"));
        return PaginaGravada::inicia(c);
    }

private:
    db::Conexao &m_cx;
};

// Branches 01 and 02 (the login branch is 02: a blank branch is the lowest, not the login one);
// gasoline of the fuel group and oil of group 007 moved and closed in branch 01 on 15/03/2012.
class RlResumoOperTest : public teste::FormTeste<shell::TFrmChildBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO NORTE");
        shell::globais().CodEmpresaAtual = S("02");
        shell::globais().GrupoCombustivelEcf = S("001");
        for (
            const char *sql : {
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('01', 'POSTO "
                "CENTRAL LTDA', 'POSTO CENTRAL') MATCHING (CODEMPRESA)",
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('02', 'POSTO "
                "NORTE LTDA', 'POSTO NORTE') MATCHING (CODEMPRESA)",
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA', "
                "'001', 0)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000050', 'ACESSORIO', "
                "'007', 0)",
                "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CARTAO, CONSUMOPROPRIO) "
                "VALUES ('01', '2012-03-15', '01', 300, 100, 0)",
                "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, TOTALITEM) VALUES "
                "('01', '2012-03-15', '01', '000001', '0000', 400)",
                "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                "TIPOMOV, DOCUMENTO, QUANTIDADE, PRECOENTRADA) VALUES ('01', '000001', '0000', '2012-03-15', "
                "'F', '00000001', '01', 'NF1', 100, 4)",
                "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                "TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', '000001', '0000', '2012-03-15', 'C', "
                "'99999999', '51', 'CP1', 80)",
                "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                "TIPOMOV, DOCUMENTO, QUANTIDADE, PRECOENTRADA) VALUES ('01', '000050', '0000', '2012-03-15', "
                "'F', '00000001', '01', 'NF2', 6, 10)",
            })
            conexao->executar(S(sql));
        teste::gravaImpressoraDoForm(*conexao, S("FRlResumoOper"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        TFRlBase::fabricaPagina() = nullptr;
        teste::restauraPrevias(anterior);
        teste::FormTeste<shell::TFrmChildBasico>::TearDown();
    }
    // Imprimir, and the destination prompt answered.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        form->findChild<QPushButton *>(S("BtImprimir"))->click();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    TFRlResumoOper *abreForm()
    {
        auto *f = new TFRlResumoOper(*conexao);
        abre(f);
        return f;
    }
    QString texto() const { return previas.empty() ? QString() : previas.back().join(QLatin1Char('\n')); }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

} // namespace

TEST_F(RlResumoOperTest, ItemDoMenuAbreOForm)
{
    instalaFormsRelatoriosGerencia();
    teste::JanelaDoMenu menu(banco, pasta.path());
    teste::confereFormDoMenu(
        menu.janela,
        {"Rel00021", "FRlResumoOper", "relatorios::TFRlResumoOper", "Resumo de Operações", 1300, 600},
        [this] { return mensagens.textos().join(QLatin1Char('|')).toStdString(); });
}

TEST_F(RlResumoOperTest, ChecagensPeloTeclado)
{
    TFRlResumoOper *f = abreForm();
    ASSERT_EQ(QApplication::focusWidget(), f->empresa->codigo);
    EXPECT_EQ(f->BtImprimir->text(), S("&Imprimir - F6"));
    EXPECT_EQ(f->BtLimpar->text(), S("&Limpar - F2"));
    EXPECT_TRUE(f->RbAnalitico->isChecked());
    EXPECT_FALSE(f->CkTotTurnos->isEnabled());

    // An unknown branch is refused and emptied; "1" is branch 01 with its name.
    chave("9");
    EXPECT_TRUE(mensagens.textos().contains(S("Empresa não cadastrada !")));
    EXPECT_TRUE(f->empresa->codigo->text().isEmpty());
    mensagens.limpa();
    chave("1");
    EXPECT_EQ(f->empresa->codigo->text(), S("01"));
    EXPECT_EQ(f->empresa->mostra->currentText(), S("POSTO CENTRAL LTDA"));
    EXPECT_EQ(QApplication::focusWidget(), f->DataIni);

    // The end before the start: the message, the end emptied and focused.
    chave("15032012");
    EXPECT_EQ(QApplication::focusWidget(), f->DataFim);
    chave("14032012");
    EXPECT_TRUE(mensagens.textos().contains(S("A Data Final não pode ser menor que a Data Inicial.")));
    EXPECT_TRUE(f->DataFim->vazio());
    EXPECT_EQ(QApplication::focusWidget(), f->DataFim);
    mensagens.limpa();

    // The group: an unknown code is refused and emptied; "7" is 007, shown in its list, which takes
    // the focus; moving in the list puts that group's code in the field.
    f->grupo->codigo->setFocus();
    chave("5");
    EXPECT_TRUE(mensagens.textos().contains(S("Não existe grupo com o código informado!")));
    EXPECT_TRUE(f->grupo->codigo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->grupo->codigo);
    chave("7");
    EXPECT_EQ(f->grupo->codigo->text(), S("007"));
    EXPECT_EQ(f->grupo->mostra->currentText(), S("LUBRIFICANTES"));
    EXPECT_EQ(QApplication::focusWidget(), f->grupo->mostra);
    f->grupo->mostra->setCurrentIndex(0);
    EXPECT_EQ(f->grupo->codigo->text(), S("001"));
    // A blank group drops its list down.
    f->grupo->codigo->clear();
    f->grupo->codigo->setFocus();
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grupo->mostra->view()->isVisible());
    f->grupo->mostra->hidePopup();

    // "Totalizar Turnos" only with "Sintético"; back to "Analítico" it is unticked.
    f->RbSintetico->setChecked(true);
    EXPECT_TRUE(f->CkTotTurnos->isEnabled());
    f->CkTotTurnos->setChecked(true);
    f->RbAnalitico->setChecked(true);
    EXPECT_FALSE(f->CkTotTurnos->isEnabled());
    EXPECT_FALSE(f->CkTotTurnos->isChecked());

    // Esc with something typed clears the form back to its start.
    f->RbSintetico->setChecked(true);
    f->empresa->codigo->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->empresa->codigo->text().isEmpty());
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->RbAnalitico->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->empresa->codigo);
}

TEST_F(RlResumoOperTest, TudoEmBrancoSintetico)
{
    TFRlResumoOper *f = abreForm();
    f->RbSintetico->setChecked(true);
    f->CkTotTurnos->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString t = texto();
    // The lowest branch (01, not the login's 02), the whole period, fuels before groups.
    EXPECT_TRUE(t.contains(S("RELATORIO DE RESUMO DE OPERACOES SINTÉTICO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("PERIODO..: 01/01/1950 A 31/12/2999")));
    EXPECT_TRUE(t.contains(S("NOTINHAS......:       0,00     0,00  | GASOLINA  "))) << t.toStdString();
    EXPECT_TRUE(t.contains(S("DINHEIRO......:     300,00    75,00  | LUBRIFICANTES  ")));
    EXPECT_TRUE(t.contains(S("DIFERENCA (TOTAL RECEBIDO - TOTAL VENDIDO):         0,00")));
    EXPECT_TRUE(t.contains(S("01 MANHA ")));
    // No box; the form is cleared, back to "Analítico", the buttons on.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f->empresa->codigo->text().isEmpty());
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->RbAnalitico->isChecked());
    EXPECT_FALSE(f->CkTotTurnos->isChecked());
    EXPECT_FALSE(f->CkTotTurnos->isEnabled());
    EXPECT_TRUE(f->BtImprimir->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->empresa->codigo);

    // Analytic with a group typed but not left with Enter: looked up at printing, shown in Title3.
    f->grupo->codigo->setText(S("7"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 2u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texto().contains(S("RELATORIO DE RESUMO DE OPERACOES ANALÍTICO")));
    EXPECT_TRUE(texto().contains(S("GRUPO..: 007 LUBRIFICANTES")));
    EXPECT_TRUE(texto().contains(S("TOTAL GERAL........................:  ")));
    // Cancelled at the prompt: nothing runs, the filters stay.
    f->grupo->codigo->setText(S("007"));
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(previas.size(), 2u);
    EXPECT_EQ(f->grupo->codigo->text(), S("007"));
}

TEST_F(RlResumoOperTest, FimDeCadaExecucao)
{
    TFRlResumoOper *f = abreForm();
    // Esc during a synthetic run (pressed as the run starts) stops it: no page, the buttons back,
    // the form cleared.
    f->RbSintetico->setChecked(true);
    f->DataIni->setText(S("01/03/2012"));
    bool criada = false;
    bool desligados = false;
    TFRlBase::fabricaPagina() = [&](TFRlBase &, const QString &) {
        QTimer::singleShot(0, [&] {
            desligados = !f->BtImprimir->isEnabled() && !f->BtSair->isEnabled();
            // (The prompt has just closed: the clerk is back on the form.)
            QApplication::setActiveWindow(f);
            QWidget *foco = QApplication::focusWidget();
            QTest::keyClick(foco && f->isAncestorOf(foco) ? foco : form.data(), Qt::Key_Escape);
        });
        criada = true;
        return std::make_unique<PaginaGravada>();
    };
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(desligados);
    ASSERT_TRUE(criada);
    EXPECT_EQ(f->ultimoDesfecho(), Desfecho::Interrompido);
    EXPECT_TRUE(f->BtImprimir->isEnabled());
    EXPECT_TRUE(f->BtSair->isEnabled());
    EXPECT_TRUE(f->DataIni->vazio());
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(f->isVisible());

    // A database error midway: told, the buttons back, and the window still closes.
    TFRlBase::fabricaPagina() = [this](TFRlBase &, const QString &) {
        return std::make_unique<PaginaComErro>(*conexao);
    };
    mensagens.limpa();
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().front().startsWith(S("Ocorreu um erro durante a impressão")));
    EXPECT_FALSE(f->executando());
    EXPECT_TRUE(f->BtImprimir->isEnabled());
    EXPECT_TRUE(f->BtLimpar->isEnabled());
    EXPECT_TRUE(f->BtSair->isEnabled());
    f->BtSair->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}
