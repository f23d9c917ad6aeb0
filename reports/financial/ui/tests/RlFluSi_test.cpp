// The synthetic cash-flow form: its menu item, every field message, the stock options, Limpar, the
// single-branch layout, a run from the keyboard into a recorded page, a stop, a failed gathering.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "reports/financial/ui/RlFluSi.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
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

const char kSegunda[] = "A 2ª empresa ou filial não pode ser inferior a primeira !";

class RlFluSiTest : public teste::FormTeste<TFRlFluSi>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().DataMovAtual = S("31/03/2024");
        for (const char *sql : {
                 "DELETE FROM FILIAIS",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL) VALUES ('01', 'CENTRAL', 'POSTO "
                 "01')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL) VALUES ('02', 'RODOVIA', 'POSTO "
                 "02')",
                 "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'VAREJO')",
                 "INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('001', 'S')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000001', 'ANA SOUZA', '001')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                 "VALORDOCTO, SITUACAO, CODCART) VALUES ('01', '00000001', 'DP', '100', '2024-03-10', '01', "
                 "500, '1', '001')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                 "VALORDOCTO, SITUACAO, CODCART) VALUES ('02', '00000001', 'DP', '101', '2024-03-11', '01', "
                 "70, '1', '001')",
             })
            conexao->executar(S(sql));
        impressao::TelaImp();
        TFRlFluSi::fabricaPagina() = [this](const QString &opcao) {
            opcoes << opcao;
            if (aoAbrirPagina)
                aoAbrirPagina();
            return std::unique_ptr<Pagina>(
                new Repassa([this](const PaginaGravada &g) { paginas << g.texto(); }));
        };
    }
    void TearDown() override
    {
        TFRlFluSi::fabricaPagina() = nullptr;
        teste::FormTeste<TFRlFluSi>::TearDown();
    }
    // Keeps what was written once the run lets its page go.
    struct Repassa : PaginaGravada
    {
        explicit Repassa(std::function<void(const PaginaGravada &)> fim) : aoFim(std::move(fim)) {}
        ~Repassa() override { aoFim(*this); }
        std::function<void(const PaginaGravada &)> aoFim;
    };
    TFRlFluSi *abreForm()
    {
        auto *f = new TFRlFluSi(*conexao);
        abre(f);
        return f;
    }
    // Imprimir, the destination prompt answered by `botao`.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [botao] {
            if (impressao::TelaImp()->isVisible())
                (impressao::TelaImp()->*botao)->click();
        });
        espera.start(10);
        form->BtImp->click();
        form->activateWindow();
    }
    QString ultima() const { return mensagens.textos().value(mensagens.textos().size() - 1); }

    teste::BancoTeste banco;
    QStringList opcoes, paginas;
    std::function<void()> aoAbrirPagina;
};

TEST_F(RlFluSiTest, ItemDoMenuAbreOForm)
{
    instalaFormsFluxoCaixa();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const shell::ItemMenu *item = shell::FItemMenu(QStringLiteral("RelS0004"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->legenda, "&Sintético");
    EXPECT_STREQ(shell::FItemMenu(QString::fromUtf8(item->pai))->legenda, "&Fluxo de Caixa");
    teste::confereFormDoMenu(menu.janela, {"RelS0004", "FRlFluSi", "relatorios::TFRlFluSi",
                                           "Relatório de Fluxo de Caixa Sintético", 1300, 600});
}

// Each field's check, its message verbatim and what it leaves in the fields.
TEST_F(RlFluSiTest, MensagensDosCampos)
{
    struct Caso
    {
        const char *nome;
        std::function<bool(TFRlFluSi &)> faz;
        const char *mensagem; // empty: none
        std::function<bool(TFRlFluSi &)> confere;
    };
    const Caso casos[] = {
        {"filial inexistente",
         [](TFRlFluSi &f) {
             f.CodEmpresa1->setText(S("9"));
             return f.FValidaEmpresa1();
         },
         "Empresa não Cadastrada !",
         [](TFRlFluSi &f) { return f.CodEmpresa1->text().isEmpty() && f.CodEmpresa1->hasFocus(); }},
        {"filial completada com zeros",
         [](TFRlFluSi &f) {
             f.CodEmpresa1->setText(S("2"));
             return f.FValidaEmpresa1();
         },
         "",
         [](TFRlFluSi &f) {
             return f.CodEmpresa1->text() == u"02" && f.MostraEmpresa1->currentText() == u"RODOVIA - 02";
         }},
        {"primeira acima da segunda: as duas limpas",
         [](TFRlFluSi &f) {
             f.CodEmpresa2->setText(S("01"));
             f.CodEmpresa1->setText(S("02"));
             return f.FValidaEmpresa1();
         },
         kSegunda,
         [](TFRlFluSi &f) { return f.CodEmpresa1->text().isEmpty() && f.CodEmpresa2->text().isEmpty(); }},
        {"segunda abaixo da primeira: só a segunda limpa",
         [](TFRlFluSi &f) {
             f.CodEmpresa1->setText(S("02"));
             f.CodEmpresa2->setText(S("1"));
             return f.FValidaEmpresa2();
         },
         kSegunda,
         [](TFRlFluSi &f) {
             return f.CodEmpresa1->text() == u"02" && f.CodEmpresa2->text().isEmpty() &&
                    f.CodEmpresa2->hasFocus();
         }},
        {"segunda inexistente",
         [](TFRlFluSi &f) {
             f.CodEmpresa2->setText(S("07"));
             return f.FValidaEmpresa2();
         },
         "Empresa não Cadastrada !", [](TFRlFluSi &f) { return f.CodEmpresa2->text().isEmpty(); }},
        {"status inexistente",
         [](TFRlFluSi &f) {
             f.CodClasCli->setText(S("9"));
             return f.FValidaClasCli();
         },
         "Status não cadastrado!", [](TFRlFluSi &f) { return f.CodClasCli->text().isEmpty(); }},
        {"status completado: o foco vai ao início",
         [](TFRlFluSi &f) {
             f.CodClasCli->setText(S("1"));
             return f.FValidaClasCli();
         },
         "",
         [](TFRlFluSi &f) {
             return f.CodClasCli->text() == u"001" && f.MostraStatus->currentText() == u"VAREJO" &&
                    f.DataIni->hasFocus();
         }},
        {"data que não existe",
         [](TFRlFluSi &f) {
             f.DataIni->setText(S("31/02/2024"));
             return f.FValidaDataIni();
         },
         "Data Inválida !", [](TFRlFluSi &f) { return f.DataIni->vazio(); }},
        {"início em branco", [](TFRlFluSi &f) { return f.FValidaDataIni(); }, "",
         [](TFRlFluSi &f) { return f.DataIni->text() == u"01/01/1901"; }},
        {"fim em branco", [](TFRlFluSi &f) { return f.FValidaDataFim(); }, "",
         [](TFRlFluSi &f) { return f.DataFim->text() == u"01/01/2999"; }},
        {"fim inválido",
         [](TFRlFluSi &f) {
             f.DataFim->setText(S("40/01/2024"));
             return f.FValidaDataFim();
         },
         "Data Inválida !", [](TFRlFluSi &f) { return f.DataFim->vazio(); }},
        {"início depois do fim",
         [](TFRlFluSi &f) {
             f.DataFim->setText(S("01/03/2024"));
             f.DataIni->setText(S("10/03/2024"));
             return f.FValidaDataIni();
         },
         "A Data Inicial não pode ser maior que a final !",
         [](TFRlFluSi &f) { return f.DataIni->vazio() && f.DataFim->text() == u"01/03/2024"; }},
        {"fim antes do início",
         [](TFRlFluSi &f) {
             f.DataIni->setText(S("10/03/2024"));
             f.DataFim->setText(S("01/03/2024"));
             return f.FValidaDataFim();
         },
         "Data Final não pode ser menor que a inicial !",
         [](TFRlFluSi &f) { return f.DataFim->vazio() && f.DataIni->text() == u"10/03/2024"; }},
    };
    auto *f = abreForm();
    for (const Caso &c : casos) {
        f->BtLimparClick();
        const int antes = mensagens.textos().size();
        const bool aceito = c.faz(*f);
        EXPECT_EQ(aceito, !*c.mensagem) << c.nome;
        if (*c.mensagem) {
            ASSERT_EQ(mensagens.textos().size(), antes + 1) << c.nome;
            EXPECT_EQ(ultima(), S(c.mensagem)) << c.nome;
            EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Aviso) << c.nome;
        } else {
            EXPECT_EQ(mensagens.textos().size(), antes) << c.nome << " " << ultima().toStdString();
        }
        EXPECT_TRUE(c.confere(*f)) << c.nome;
    }
}

// "Não" in the stock option disables the price; Limpar puts every balance option and the price back,
// unticks double spacing and keeps both cheque options as chosen.
TEST_F(RlFluSiTest, OpcoesELimpar)
{
    auto *f = abreForm();
    EXPECT_TRUE(f->ConsPreco->isEnabled());
    EXPECT_TRUE(f->PrecoCusto->isChecked());
    f->ConsSaldoEst->Nao->click();
    EXPECT_FALSE(f->ConsPreco->isEnabled());
    f->ConsSaldoEst->Sim->click();
    EXPECT_TRUE(f->ConsPreco->isEnabled());
    f->PrecoVenda->click();
    f->ConsSaldoEst->Nao->click();
    f->ConsSaldoAnt->Sim->click();
    f->ConsSaldoBan->Nao->click();
    f->ConsSaldoCxa->Nao->click();
    f->ConsPreData->Nao->click();
    f->ChPreData->Nao->click();
    f->CheckDblLine->setChecked(true);
    f->CodClasCli->setText(S("001"));
    f->BtLimpar->click();
    EXPECT_FALSE(f->ConsSaldoAnt->sim());
    EXPECT_TRUE(f->ConsSaldoBan->sim());
    EXPECT_TRUE(f->ConsSaldoCxa->sim());
    EXPECT_TRUE(f->ConsSaldoEst->sim());
    EXPECT_TRUE(f->ConsPreco->isEnabled());
    EXPECT_TRUE(f->PrecoCusto->isChecked());
    EXPECT_FALSE(f->CheckDblLine->isChecked());
    EXPECT_TRUE(f->CodClasCli->text().isEmpty());
    EXPECT_FALSE(f->ConsPreData->sim());
    EXPECT_FALSE(f->ChPreData->sim());
    EXPECT_TRUE(f->CodEmpresa1->hasFocus());
}

// From the keyboard: the dates typed and left with Enter, Imprimir, the preview; blank branches cover
// "00" to the last; the form is cleared after it. A cancelled prompt prints nothing and clears too.
TEST_F(RlFluSiTest, ExecucaoPeloTeclado)
{
    auto *f = abreForm();
    EXPECT_TRUE(f->CodEmpresa1->hasFocus());
    f->DataIni->setFocus();
    chave("01032024");
    EXPECT_TRUE(f->DataFim->hasFocus());
    chave("31032024");
    EXPECT_TRUE(f->CheckDblLine->hasFocus());
    f->ConsSaldoBan->Nao->click();
    f->ConsSaldoCxa->Nao->click();
    f->ConsSaldoEst->Nao->click();
    f->CheckDblLine->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(paginas.size(), 1) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(opcoes.value(0), S("V"));
    const QStringList linhas = paginas[0].split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.value(0), QString());
    EXPECT_TRUE(linhas.value(1).startsWith(S("10/03/2024          500,00"))) << paginas[0].toStdString();
    EXPECT_TRUE(linhas.value(1).endsWith(S("     500,00")));
    EXPECT_EQ(linhas.value(2), QString());
    EXPECT_TRUE(linhas.value(3).startsWith(S("11/03/2024           70,00"))) << paginas[0].toStdString();
    EXPECT_TRUE(linhas.value(3).endsWith(S("     570,00")));
    EXPECT_EQ(f->ultimoDesfecho(), Desfecho::Impresso);
    EXPECT_TRUE(f->CodEmpresa1->text().isEmpty());
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->ConsSaldoEst->sim());
    EXPECT_FALSE(f->CheckDblLine->isChecked());
    EXPECT_TRUE(f->BtImp->isEnabled());
    EXPECT_FALSE(f->EmProcessamento);
    EXPECT_FALSE(mensagens.textos().contains(S("Relatório não processado.")));

    f->DataIni->setText(S("01/03/2024"));
    f->ConsSaldoAnt->Sim->click();
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(paginas.size(), 1);
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_FALSE(f->ConsSaldoAnt->sim());
    EXPECT_TRUE(f->BtImp->isEnabled());
}

// Esc during a run stops it before the first day line and does not close the form; Esc afterwards
// closes it.
TEST_F(RlFluSiTest, EscParaENaoFechaDuranteAExecucao)
{
    auto *f = abreForm();
    f->ConsSaldoBan->Nao->click();
    f->ConsSaldoCxa->Nao->click();
    f->ConsSaldoEst->Nao->click();
    aoAbrirPagina = [this] {
        EXPECT_TRUE(form->EmProcessamento);
        form->DataIni->setFocus();
        QTest::keyClick(form->DataIni, Qt::Key_Escape);
    };
    imprime(&impressao::TTelaImp::BtImprimir);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].toStdString(), "\n10/03/2024\n**** RELATORIO INTERROMPIDO PELO USUARIO ****\n");
    EXPECT_EQ(f->ultimoDesfecho(), Desfecho::Interrompido);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->PararRelatorio);
    aoAbrirPagina = nullptr;
    QTest::keyClick(f->CodEmpresa1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

// Esc in an open list: a branch list closes with its code emptied and the focus on the next field; the
// class list just closes; the form stays open either way.
TEST_F(RlFluSiTest, EscNasListasAbertas)
{
    if (conexao->executar(S("UPDATE PARACAD SET ABRIRCOMBOFILIAIS = 'S'")) == 0)
        conexao->executar(S("INSERT INTO PARACAD (ABRIRCOMBOFILIAIS) VALUES ('S')"));
    auto *f = abreForm();
    ASSERT_TRUE(f->MostraEmpresa1->isEnabled());
    f->CodEmpresa1->setText(S("01"));
    f->MostraEmpresa1->setFocus();
    f->MostraEmpresa1->showPopup();
    ASSERT_TRUE(f->MostraEmpresa1->view()->isVisible());
    QTest::keyClick(f->MostraEmpresa1->view(), Qt::Key_Escape);
    EXPECT_FALSE(f->MostraEmpresa1->view()->isVisible());
    EXPECT_TRUE(f->CodEmpresa1->text().isEmpty());
    EXPECT_FALSE(f->MostraEmpresa1->hasFocus());
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(f->isVisible());

    f->CodClasCli->setText(S("001"));
    f->MostraStatus->setFocus();
    f->MostraStatus->setCurrentIndex(-1);
    f->MostraStatus->showPopup();
    ASSERT_TRUE(f->MostraStatus->view()->isVisible());
    QTest::keyClick(f->MostraStatus->view(), Qt::Key_Escape);
    EXPECT_FALSE(f->MostraStatus->view()->isVisible());
    EXPECT_EQ(f->CodClasCli->text(), S("001"));
    EXPECT_EQ(f->MostraStatus->currentText(), S("VAREJO"));
    // The focus back from the closed list, the Enter that opened it still the last key: it stays closed.
    f->CodClasCli->clear();
    f->UltimaTecla = 13;
    QFocusEvent volta(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(f->MostraStatus, &volta);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->MostraStatus->view()->isVisible());
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(f->isVisible());
}

// A gathering that fails: "Relatório não processado." titled "Atenção!", nothing printed, the form
// cleared.
TEST_F(RlFluSiTest, ColetaComErroNaoImprime)
{
    conexao->executar(S("ALTER TABLE PREDATA DROP VLRCHEQUE"));
    auto *f = abreForm();
    f->DataIni->setText(S("01/03/2024"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(paginas.isEmpty());
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(mensagens.mensagens().back().texto, S("Relatório não processado."));
    EXPECT_EQ(mensagens.mensagens().back().titulo, S("Atenção!"));
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Aviso);
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->BtImp->isEnabled());
    EXPECT_FALSE(f->EmProcessamento);
}

// One branch: its name in place of the range; Limpar focuses the start date; the run covers it.
TEST_F(RlFluSiTest, UmaFilialEscondeOIntervalo)
{
    conexao->executar(S("DELETE FROM FILIAIS WHERE CODEMPRESA = '02'"));
    auto *f = abreForm();
    EXPECT_TRUE(f->CodEmpresa1->isHidden());
    EXPECT_TRUE(f->MostraEmpresa2->isHidden());
    EXPECT_FALSE(f->EditMatriz->isHidden());
    EXPECT_EQ(f->EditMatriz->text(), S("CENTRAL"));
    f->BtLimparClick();
    EXPECT_TRUE(f->DataIni->hasFocus());
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(S("10/03/2024"))) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains(S("11/03/2024"))) << paginas[0].toStdString();
}

// A run refused by a check asks nothing and prints nothing.
TEST_F(RlFluSiTest, ChecagemRecusadaNaoExecuta)
{
    auto *f = abreForm();
    f->CodClasCli->setText(S("77"));
    f->BtImp->click();
    EXPECT_TRUE(paginas.isEmpty());
    EXPECT_TRUE(opcoes.isEmpty());
    EXPECT_EQ(ultima(), S("Status não cadastrado!"));
    EXPECT_TRUE(f->CodClasCli->hasFocus());
}

} // namespace
