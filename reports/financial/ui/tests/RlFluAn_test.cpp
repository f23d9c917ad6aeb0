// The analytic cash-flow form: its menu item, every field message, the cheque options, Limpar, the
// single-branch layout and a run from the keyboard into a recorded page.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "reports/financial/ui/RlFluAn.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const char kSegunda[] = "A segunda empresa ou filial não pode ser inferior a primeira!";

class RlFluAnTest : public teste::FormTeste<TFRlFluAn>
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
                 "500, "
                 "'1', '001')",
             })
            conexao->executar(S(sql));
        impressao::TelaImp();
        TFRlFluAn::fabricaPagina() = [this](const QString &opcao) {
            opcoes << opcao;
            auto p = std::make_unique<PaginaGravada>();
            gravada = p.get();
            return std::unique_ptr<Pagina>(
                new Repassa(std::move(p), [this](const PaginaGravada &g) { paginas << g.texto(); }));
        };
    }
    void TearDown() override
    {
        TFRlFluAn::fabricaPagina() = nullptr;
        teste::FormTeste<TFRlFluAn>::TearDown();
    }
    // Keeps what was written once the run lets its page go.
    struct Repassa : Pagina
    {
        Repassa(std::unique_ptr<PaginaGravada> p, std::function<void(const PaginaGravada &)> fim)
            : pagina(std::move(p)), aoFim(std::move(fim))
        {
        }
        ~Repassa() override { aoFim(*pagina); }
        bool inicia(const Cabecalho &c) override { return pagina->inicia(c); }
        void escreve(const QString &t, int c, bool f) override { pagina->escreve(t, c, f); }
        void finaliza() override { pagina->finaliza(); }
        std::unique_ptr<PaginaGravada> pagina;
        std::function<void(const PaginaGravada &)> aoFim;
    };
    TFRlFluAn *abreForm()
    {
        auto *f = new TFRlFluAn(*conexao);
        abre(f);
        return f;
    }
    // Imprimir, the destination prompt answered by `botao`.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        // The prompt comes after the gathering: answered once it shows.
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
    PaginaGravada *gravada = nullptr;
};

TEST_F(RlFluAnTest, ItemDoMenuAbreOForm)
{
    instalaFormsFluxoCaixa();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const shell::ItemMenu *item = shell::FItemMenu(QStringLiteral("RelS0003"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->legenda, "&Analítico");
    teste::confereFormDoMenu(menu.janela, {"RelS0003", "FRlFluAn", "relatorios::TFRlFluAn",
                                           "Relatório de Fluxo de Caixa Analítico", 1300, 600});
}

// Each field's check, its message and what it leaves in the fields.
TEST_F(RlFluAnTest, MensagensDosCampos)
{
    struct Caso
    {
        const char *nome;
        std::function<bool(TFRlFluAn &)> faz;
        const char *mensagem; // empty: none
        std::function<bool(TFRlFluAn &)> confere;
    };
    const Caso casos[] = {
        {"filial inexistente",
         [](TFRlFluAn &f) {
             f.CodEmpresa1->setText(S("9"));
             return f.FValidaEmpresa1();
         },
         "Empresa não cadastrada!", [](TFRlFluAn &f) { return f.CodEmpresa1->text().isEmpty(); }},
        {"filial completada com zeros",
         [](TFRlFluAn &f) {
             f.CodEmpresa1->setText(S("2"));
             return f.FValidaEmpresa1();
         },
         "",
         [](TFRlFluAn &f) {
             return f.CodEmpresa1->text() == u"02" && f.MostraEmpresa1->currentText() == u"RODOVIA - 02";
         }},
        {"primeira acima da segunda: as duas limpas",
         [](TFRlFluAn &f) {
             f.CodEmpresa2->setText(S("01"));
             f.CodEmpresa1->setText(S("02"));
             return f.FValidaEmpresa1();
         },
         kSegunda,
         [](TFRlFluAn &f) { return f.CodEmpresa1->text().isEmpty() && f.CodEmpresa2->text().isEmpty(); }},
        {"segunda abaixo da primeira: só a segunda limpa",
         [](TFRlFluAn &f) {
             f.CodEmpresa1->setText(S("02"));
             f.CodEmpresa2->setText(S("1"));
             return f.FValidaEmpresa2();
         },
         kSegunda,
         [](TFRlFluAn &f) { return f.CodEmpresa1->text() == u"02" && f.CodEmpresa2->text().isEmpty(); }},
        {"segunda inexistente",
         [](TFRlFluAn &f) {
             f.CodEmpresa2->setText(S("07"));
             return f.FValidaEmpresa2();
         },
         "Empresa não cadastrada!", [](TFRlFluAn &f) { return f.CodEmpresa2->text().isEmpty(); }},
        {"data que não existe",
         [](TFRlFluAn &f) {
             f.DataIni->setText(S("31/02/2024"));
             return f.FValidaDataIni();
         },
         "Data inválida!", [](TFRlFluAn &f) { return f.DataIni->vazio(); }},
        {"início em branco", [](TFRlFluAn &f) { return f.FValidaDataIni(); }, "",
         [](TFRlFluAn &f) { return f.DataIni->text() == u"01/01/1901"; }},
        {"fim em branco", [](TFRlFluAn &f) { return f.FValidaDataFim(); }, "",
         [](TFRlFluAn &f) { return f.DataFim->text() == u"01/01/2999"; }},
        {"fim inválido",
         [](TFRlFluAn &f) {
             f.DataFim->setText(S("40/01/2024"));
             return f.FValidaDataFim();
         },
         "Data inválida!", [](TFRlFluAn &f) { return f.DataFim->vazio(); }},
        {"início depois do fim",
         [](TFRlFluAn &f) {
             f.DataFim->setText(S("01/03/2024"));
             f.DataIni->setText(S("10/03/2024"));
             return f.FValidaDataIni();
         },
         "A data inicial não pode ser maior que a final!",
         [](TFRlFluAn &f) { return f.DataIni->vazio() && f.DataFim->text() == u"01/03/2024"; }},
        {"fim antes do início",
         [](TFRlFluAn &f) {
             f.DataIni->setText(S("10/03/2024"));
             f.DataFim->setText(S("01/03/2024"));
             return f.FValidaDataFim();
         },
         "Data final não pode ser menor que a inicial!",
         [](TFRlFluAn &f) { return f.DataFim->vazio() && f.DataIni->text() == u"10/03/2024"; }},
        {"status inexistente",
         [](TFRlFluAn &f) {
             f.CodClasCli->setText(S("9"));
             return f.FValidaClasCli();
         },
         "Status não cadastrado!", [](TFRlFluAn &f) { return f.CodClasCli->text().isEmpty(); }},
        {"status completado e mostrado",
         [](TFRlFluAn &f) {
             f.CodClasCli->setText(S("1"));
             return f.FValidaClasCli();
         },
         "",
         [](TFRlFluAn &f) {
             return f.CodClasCli->text() == u"001" && f.MostraStatus->currentText() == u"VAREJO" &&
                    f.DataIni->hasFocus();
         }},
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
        } else {
            EXPECT_EQ(mensagens.textos().size(), antes) << c.nome << " " << ultima().toStdString();
        }
        EXPECT_TRUE(c.confere(*f)) << c.nome;
    }
}

// Both cheque options "Não" turn "Visualizar Cheques" off and keep it off; Limpar leaves the three as
// chosen and puts the balance options back.
TEST_F(RlFluAnTest, OpcoesDeChequesELimpar)
{
    auto *f = abreForm();
    f->VisuCheques->Sim->click();
    f->ConsPreData->Nao->click();
    EXPECT_TRUE(f->VisuCheques->sim());
    f->ChPreData->Nao->click();
    EXPECT_FALSE(f->VisuCheques->sim());
    f->VisuCheques->Sim->click();
    EXPECT_FALSE(f->VisuCheques->sim());
    f->ChPreData->Sim->click();
    f->VisuCheques->Sim->click();
    EXPECT_TRUE(f->VisuCheques->sim());

    f->ConsSaldoAnt->Sim->click();
    f->ConsSaldoBan->Nao->click();
    f->ConsSaldoCxa->Nao->click();
    f->ChkNaoListarReceber->setChecked(true);
    f->CodClasCli->setText(S("001"));
    f->BtLimpar->click();
    EXPECT_FALSE(f->ConsSaldoAnt->sim());
    EXPECT_TRUE(f->ConsSaldoBan->sim());
    EXPECT_TRUE(f->ConsSaldoCxa->sim());
    EXPECT_FALSE(f->ChkNaoListarReceber->isChecked());
    EXPECT_TRUE(f->CodClasCli->text().isEmpty());
    EXPECT_FALSE(f->ConsPreData->sim());
    EXPECT_TRUE(f->ChPreData->sim());
    EXPECT_TRUE(f->VisuCheques->sim());
    EXPECT_TRUE(f->CodEmpresa1->hasFocus());
}

// One branch: its name in place of the range; the run covers it.
TEST_F(RlFluAnTest, UmaFilialEscondeOIntervalo)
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
    EXPECT_TRUE(paginas[0].contains(S("10/03/2024 ANA SOUZA"))) << paginas[0].toStdString();
}

// From the keyboard: the branches and dates typed and left with Enter, Imprimir, the preview; the
// filters cleared after it. A cancelled prompt prints nothing and clears too.
TEST_F(RlFluAnTest, ExecucaoPeloTeclado)
{
    auto *f = abreForm();
    EXPECT_TRUE(f->CodEmpresa1->hasFocus());
    chave("1");
    EXPECT_EQ(f->CodEmpresa1->text(), S("01"));
    EXPECT_FALSE(f->CodEmpresa1->hasFocus());
    f->CodEmpresa2->setFocus();
    chave("1");
    f->DataIni->setFocus();
    chave("01032024");
    EXPECT_TRUE(f->DataFim->hasFocus());
    chave("31032024");
    EXPECT_TRUE(f->ChkNaoListarReceber->hasFocus());
    f->ConsSaldoBan->Nao->click();
    f->ConsSaldoCxa->Nao->click();
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(paginas.size(), 1) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(opcoes.value(0), S("V"));
    const QStringList linhas = paginas[0].split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.value(2), QString());
    EXPECT_TRUE(linhas.value(3).startsWith(S("10/03/2024 ANA SOUZA"))) << paginas[0].toStdString();
    EXPECT_TRUE(linhas.value(3).endsWith(S("     500,00")));
    EXPECT_TRUE(f->CodEmpresa1->text().isEmpty());
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->ConsSaldoBan->sim());
    EXPECT_TRUE(f->BtImp->isEnabled());
    EXPECT_FALSE(f->EmProcessamento);

    f->DataIni->setText(S("01/03/2024"));
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(paginas.size(), 1);
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->BtImp->isEnabled());
}

// The focus back from a list closed with Esc, the Enter that opened it still the last key: the list stays
// closed (it dropped down again at once).
TEST_F(RlFluAnTest, ListaFechadaNaoReabre)
{
    auto *f = abreForm();
    f->MostraStatus->setFocus();
    f->UltimaTecla = 13;
    QFocusEvent volta(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(f->MostraStatus, &volta);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->MostraStatus->view()->isVisible());
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f->MostraStatus, &entrada);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->MostraStatus->view()->isVisible());
    f->MostraStatus->hidePopup();
}

// A run refused by a check starts nothing.
TEST_F(RlFluAnTest, ChecagemRecusadaNaoExecuta)
{
    auto *f = abreForm();
    f->CodEmpresa1->setText(S("05"));
    f->BtImp->click();
    EXPECT_TRUE(paginas.isEmpty());
    EXPECT_EQ(ultima(), S("Empresa não cadastrada!"));
    EXPECT_TRUE(f->CodEmpresa1->hasFocus());
}

} // namespace

namespace {

// The sheet button: the same gathering, the workbook written and handed to the opener; the filters
// cleared after it.
TEST_F(RlFluAnTest, PlanilhaPeloBotao)
{
    QString aberta;
    const auto anterior = TFRlFluAn::abrePlanilha();
    TFRlFluAn::abrePlanilha() = [&](const QString &arquivo) { aberta = arquivo; };
    auto *f = abreForm();
    EXPECT_EQ(f->SBExcel->toolTip(), S("Exportar o Relatório para o Excel"));
    f->DataIni->setText(S("01/03/2024"));
    f->DataFim->setText(S("31/03/2024"));
    f->SBExcel->click();
    TFRlFluAn::abrePlanilha() = anterior;
    ASSERT_FALSE(aberta.isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(aberta));
    EXPECT_GT(QFileInfo(aberta).size(), 0);
    QFile::remove(aberta);
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->SBExcel->isEnabled());
    EXPECT_TRUE(paginas.isEmpty());
}

} // namespace
