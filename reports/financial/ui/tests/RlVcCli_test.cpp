// The receivables-due form: its menu item, the checks of its fields with their messages, the document
// types, and a run through the engine to the preview, stopped by Esc.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/financial/ui/RlFinanceiros.h"
#include "reports/financial/ui/RlVcCli.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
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

class RlVcCliTest : public teste::FormTeste<TFRlBase>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("10/03/2026");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('01', 'POSTO "
                 "CENTRAL', 'POSTO CENTRAL') MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('02', "
                 "'COMERCIO "
                 "NORTE LTDA', 'POSTO NORTE') MATCHING (CODEMPRESA)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')",
                 "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')",
                 "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NP', 'NOTA PROMISSORIA')",
                 "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'BOM')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'MARCOS')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'ALICE')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
                 "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'TRANSPORTE')",
                 "INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('01', 'REAL', 'M')",
                 "INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, "
                 "DT_VENCIMENTO, "
                 "VALORDOCTO, SITUACAO, CODMOEDA) VALUES ('01', '00000007', 'DP', '100', '2026-02-01', "
                 "'2026-03-15', 123.45, '1', '01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, "
                 "DT_VENCIMENTO, "
                 "VALORDOCTO, SITUACAO, CODMOEDA) VALUES ('01', '00000007', 'NP', '101', '2026-02-01', "
                 "'2026-03-16', 77.00, '1', '01')",
             })
            conexao->executar(S(sql));
        teste::gravaImpressoraDoForm(*conexao, S("FRlVcCli"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<TFRlBase>::TearDown();
    }
    TFRlVcCli *vc()
    {
        if (!m_form) {
            m_form = new TFRlVcCli(*conexao);
            abre(m_form);
        }
        return m_form;
    }
    void imprime()
    {
        form->activateWindow();
        QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
        vc()->BtImprimir->click();
        form->activateWindow();
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
    TFRlVcCli *m_form = nullptr;
};

} // namespace

TEST_F(RlVcCliTest, ItemDoMenuAbreOForm)
{
    instalaFormsRelatoriosFinanceiros();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const shell::ItemMenu *item = shell::FItemMenu(QLatin1String("Rel00012"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->legenda, "Vencimentos por &Cliente");
    teste::confereFormDoMenu(menu.janela, {"Rel00012", "FRlVcCli", "relatorios::TFRlVcCli",
                                           "Relatório de Vencimentos Por Cliente", 1300, 700});
}

// The sellers' list is in name order; the branches show their trade name.
TEST_F(RlVcCliTest, ListasDeVendedoresEFiliais)
{
    TFRlVcCli *f = vc();
    bool norte = false;
    for (int i = 0; i < f->empresa1->mostra->count(); ++i) {
        EXPECT_FALSE(f->empresa1->mostra->itemText(i).contains(S("LTDA")));
        norte = norte || f->empresa1->mostra->itemText(i).contains(S("POSTO NORTE"));
    }
    EXPECT_TRUE(norte);
    QStringList nomes;
    for (int i = 0; i < f->vendedor->mostra->count(); ++i)
        if (!f->vendedor->mostra->itemText(i).trimmed().isEmpty())
            nomes << f->vendedor->mostra->itemText(i);
    ASSERT_EQ(nomes.size(), 2);
    EXPECT_TRUE(nomes[0].contains(S("ALICE"))) << nomes.join(u'|').toStdString();
    EXPECT_TRUE(nomes[1].contains(S("MARCOS")));
}

TEST_F(RlVcCliTest, ChecagensDosCampos)
{
    TFRlVcCli *f = vc();
    EXPECT_EQ(f->CodMoeda->text(), S("01"));
    EXPECT_TRUE(f->RbNome->isChecked());
    EXPECT_TRUE(f->RbVencimento->isChecked());
    EXPECT_TRUE(f->CkSeleciona->isChecked());
    // Enter on each field: what was typed, the message, what the field then holds.
    const struct
    {
        const char *campo;
        const char *outro; // typed first in the other field of the pair
        const char *digitado;
        const char *mensagem; // none: accepted
        const char *fica;
    } casos[] = {
        {"CodCliente", nullptr, "7", nullptr, "00000007"},
        {"CodCliente", nullptr, "8", "Cliente não cadastrado.", ""},
        {"CodEmpresa1", nullptr, "2", nullptr, "02"},
        {"CodEmpresa1", nullptr, "9", "Empresa não cadastrada.", ""},
        {"CodEmpresa2", "02", "1", "A segunda empresa ou filial não pode ser inferior à primeira.", ""},
        {"DataIni", nullptr, "", nullptr, "01/01/1901"},
        {"DataFim", nullptr, "", nullptr, "01/01/2999"},
        {"DataIni", nullptr, "31/02/2026", "Data inválida.", ""},
        {"DataFim", "10/03/2026", "09/03/2026", "Data final deverá ser maior que a data inicial.",
         "09/03/2026"},
        {"DataFim", "10/03/2026", "10/03/2026", nullptr, "10/03/2026"},
        {"CodClasCli", nullptr, "1", nullptr, "001"},
        {"CodClasCli", nullptr, "9", "Classificação de cliente não encontrada.", ""},
        {"CodVendedor", nullptr, "1", nullptr, "0001"},
        {"CodVendedor", nullptr, "9", "Vendedor não cadastrado.", ""},
        {"CodCidade", nullptr, "1", nullptr, "00001"},
        {"CodCidade", nullptr, "9", "Cidade não cadastrada.", ""},
        {"CodSegmento", nullptr, "1", nullptr, "001"},
        {"CodSegmento", nullptr, "9", "Segmento de mercado não cadastrado.", ""},
        {"CodMoeda", nullptr, "2", nullptr, "02"},
        {"CodMoeda", nullptr, "77", "Código de moeda não encontrado.", "01"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        f->PLimpaCampos();
        auto *campo = f->findChild<QLineEdit *>(S(c.campo));
        ASSERT_NE(campo, nullptr);
        if (c.outro) {
            const QString nome = S(c.campo);
            f->findChild<QLineEdit *>(nome == S("CodEmpresa2") ? S("CodEmpresa1") : S("DataIni"))
                ->setText(S(c.outro));
        }
        campo->setFocus();
        campo->setText(S(c.digitado));
        mensagens.limpa();
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        EXPECT_EQ(shell::textoDigitado(campo), S(c.fica));
    }
    // A typed code passes over its list to the next code field; the currency to Imprimir.
    const std::pair<const char *, QWidget *> adiante[] = {
        {"CodCidade", f->CodSegmento}, {"CodSegmento", f->CodMoeda}, {"CodMoeda", f->BtImprimir}};
    for (const auto &[nome, proximo] : adiante) {
        SCOPED_TRACE(nome);
        f->PLimpaCampos();
        auto *campo = f->findChild<QLineEdit *>(S(nome));
        campo->setFocus();
        campo->setText(S("1"));
        tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), proximo);
    }
    // The currency may not stay blank.
    f->PLimpaCampos();
    f->CodMoeda->setFocus();
    f->CodMoeda->clear();
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("A moeda não pode ficar em branco.")});
    EXPECT_TRUE(f->CodMoeda->hasFocus());

    // An unregistered segment typed without Enter stops the print too.
    f->PLimpaCampos();
    f->CodSegmento->setText(S("9"));
    mensagens.limpa();
    f->BtImprimir->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Segmento de mercado não cadastrado.")});
    EXPECT_TRUE(previas.empty());
}

TEST_F(RlVcCliTest, TiposDeDocumento)
{
    TFRlVcCli *f = vc();
    ASSERT_EQ(f->FiltroTipoDocto->count(), 2);
    EXPECT_EQ(f->FiltroTipoDocto->item(0)->text(), S("DUPLICATA"));
    // Unticking one type unticks "Selecionar Todos" only.
    f->FiltroTipoDocto->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f->CkSeleciona->isChecked());
    EXPECT_EQ(f->FiltroTipoDocto->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->filtros().tiposExcluidos, QStringList{S("NP")});
    f->CkSeleciona->click();
    EXPECT_TRUE(f->filtros().tiposExcluidos.isEmpty());
    f->CkSeleciona->click();
    EXPECT_EQ(f->filtros().tiposExcluidos, (QStringList{S("DP"), S("NP")}));
}

TEST_F(RlVcCliTest, PreviaSemTeclasFELimpaDepois)
{
    TFRlVcCli *f = vc();
    f->CodCliente->setFocus();
    f->CodCliente->setText(S("7"));
    tecla(Qt::Key_F6);
    tecla(Qt::Key_F2);
    EXPECT_TRUE(previas.empty());
    EXPECT_EQ(f->CodCliente->text(), S("7"));
    f->ChkImprimeCheques->setChecked(true);
    f->FiltroTipoDocto->item(1)->setCheckState(Qt::Unchecked);
    imprime();
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("VENCIMENTOS POR CLIENTE")));
    EXPECT_TRUE(texto.contains(S("00000007  ANA")));
    EXPECT_TRUE(texto.contains(S("123,45")));
    EXPECT_FALSE(texto.contains(S("77,00"))); // its type unticked
    // Every filter back at its default, the progress bar hidden.
    EXPECT_TRUE(f->CodCliente->text().isEmpty());
    EXPECT_FALSE(f->ChkImprimeCheques->isChecked());
    EXPECT_TRUE(f->CkSeleciona->isChecked());
    EXPECT_EQ(f->FiltroTipoDocto->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(f->Barra->isVisible());
    EXPECT_EQ(f->focusWidget(), f->CodCliente);

    // Cancelar: nothing printed, the filters cleared too.
    f->CodCliente->setText(S("00000007"));
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtCancelar->click(); });
    f->BtImprimir->click();
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_TRUE(f->CodCliente->text().isEmpty());
}

TEST_F(RlVcCliTest, EscDuranteAExecucaoInterrompe)
{
    TFRlVcCli *f = vc();
    PaginaGravada *gravada = nullptr;
    std::unique_ptr<PaginaGravada> dona;
    bool botoes = false, fechou = true;
    TFRlBase::fabricaPagina() = [&](TFRlBase &, const QString &) {
        dona = std::make_unique<PaginaGravada>(shell::sessaoAtual());
        gravada = dona.get();
        struct Observa : Pagina
        {
            PaginaGravada &p;
            TFRlVcCli &form;
            bool &botoes, &fechou;
            Observa(PaginaGravada &q, TFRlVcCli &f, bool &b, bool &c) : p(q), form(f), botoes(b), fechou(c) {}
            bool inicia(const Cabecalho &c) override
            {
                botoes =
                    form.BtImprimir->isEnabled() && form.BtLimpar->isEnabled() && form.BtSair->isEnabled();
                fechou = form.close();
                // Esc as the clerk presses it while the report runs.
                form.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                                Qt::Key_Escape);
                return p.inicia(c);
            }
            void escreve(const QString &t, int c, bool fim) override { p.escreve(t, c, fim); }
            void finaliza() override { p.finaliza(); }
            void finalizaSemQuebra() override { p.finalizaSemQuebra(); }
        };
        return std::make_unique<Observa>(*gravada, *f, botoes, fechou);
    };
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
    f->BtImprimir->click();
    TFRlBase::fabricaPagina() = {};
    ASSERT_NE(gravada, nullptr);
    EXPECT_TRUE(botoes);
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ultimoDesfecho(), Desfecho::Interrompido);
    EXPECT_EQ(gravada->linhas().last(), S("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
}
