// The cheque movement form: its menu item, the checks of its fields with their messages, and runs
// through the engine to the preview.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/financial/ui/RlFinanceiros.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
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

class RlFinanceirosTest : public teste::FormTeste<TFRlBase>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().CodEmpresaAtual = S("01");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('01', 'POSTO "
                 "CENTRAL', 'POSTO CENTRAL') MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA) VALUES ('02', 'POSTO "
                 "NORTE', 'POSTO NORTE') MATCHING (CODEMPRESA)",
                 "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, "
                 "DT_ENTRADA, "
                 "VLRCHEQUE, LANCADO, SACADO) VALUES ('01', '001', '0001', '123', 'CH0001', '2026-03-02', "
                 "'2026-03-02', 150, 'N', 'JOAO')",
                 "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, "
                 "DT_ENTRADA, "
                 "VLRCHEQUE, LANCADO, SACADO) VALUES ('02', '237', '0001', '456', 'CH0002', '2026-03-03', "
                 "'2026-04-03', 80, 'S', 'MARIA')",
             })
            conexao->executar(S(sql));
        teste::gravaImpressoraDoForm(*conexao, S("FRelMvCh"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<TFRlBase>::TearDown();
    }
    void imprime()
    {
        form->activateWindow();
        QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
        cheque()->BtImprimir->click();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    TFRelMvCheque *cheque()
    {
        if (!m_form) {
            m_form = new TFRelMvCheque(*conexao);
            abre(m_form);
        }
        return m_form;
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
    TFRelMvCheque *m_form = nullptr;
};

} // namespace

TEST_F(RlFinanceirosTest, ItemDoMenuAbreOForm)
{
    instalaFormsRelatoriosFinanceiros();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const shell::ItemMenu *item = shell::FItemMenu(QLatin1String("RelS0001"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->legenda, "&Movimentação de Cheques");
    EXPECT_STREQ(shell::FItemMenu(QLatin1String(item->pai))->legenda, "C&heques");
    teste::confereFormDoMenu(menu.janela, {"RelS0001", "FRelMvCheque", "relatorios::TFRelMvCheque",
                                           "Relatório de Movimentação de Cheques", 1300, 700});
}

TEST_F(RlFinanceirosTest, ChecagensDosCampos)
{
    TFRelMvCheque *f = cheque();
    // Enter on each field: what was typed, the message, what the field then holds.
    const struct
    {
        const char *campo;
        const char *outro; // the other field of the pair, typed first
        const char *digitado;
        const char *mensagem; // none: accepted
        const char *fica;
    } casos[] = {
        {"CodEmpresa1", nullptr, "2", nullptr, "02"},
        {"CodEmpresa1", nullptr, "x", "Código inválido !", ""},
        {"CodEmpresa1", nullptr, "9", "Código não Cadastrado !", ""},
        {"CodEmpresa2", "02", "1", "Código da empresa final não pode ser inferior ao da inicial!", ""},
        {"CodEmpresa2", "01", "9", "Código não Cadastrado !", ""},
        {"DataMov1", nullptr, "", nullptr, "01/01/1900"},
        {"DataMov2", nullptr, "", nullptr, "01/01/2999"},
        {"DataBaixa1", nullptr, "", nullptr, "01/01/1900"},
        {"DataBaixa2", nullptr, "", nullptr, "01/01/2999"},
        {"DataMov2", "10/03/2026", "09/03/2026", "Data inicial deve ser menor que data final !", ""},
        {"DataBaixa2", "10/03/2026", "09/03/2026", "Data inicial deve ser menor que data final !", ""},
        {"DataMov1", nullptr, "31/02/2026", "Data de emissão inicial  inválida.  ", ""},
        {"DataBaixa2", nullptr, "32/01/2026", "Data de baixa final  inválida.  ", ""},
        {"Valor2", "10,00", "5,00", "Valor final não pode ser menor que o inicial.", "0,00"},
        {"Valor2", "10,00", "10,00", nullptr, "10,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        f->PLimpaCampos();
        auto *campo = f->findChild<QLineEdit *>(S(c.campo));
        ASSERT_NE(campo, nullptr);
        if (c.outro) {
            const QString nome = S(c.campo);
            const QString par = nome == S("CodEmpresa2") ? S("CodEmpresa1")
                                : nome == S("Valor2")    ? S("Valor1")
                                                         : nome.left(nome.size() - 1) + QLatin1Char('1');
            f->findChild<QLineEdit *>(par)->setText(S(c.outro));
        }
        campo->setFocus();
        campo->setText(S(c.digitado));
        mensagens.limpa();
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        EXPECT_EQ(shell::textoDigitado(campo), S(c.fica));
    }
}

TEST_F(RlFinanceirosTest, ValorInicialSemFinalRecusado)
{
    TFRelMvCheque *f = cheque();
    f->Valor1->defineValor(Decimal::doTexto(S("10")));
    mensagens.limpa();
    f->BtImprimir->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor final não pode ser menor que o inicial.")});
    EXPECT_TRUE(f->Valor2->hasFocus());
    EXPECT_TRUE(previas.empty());
}

TEST_F(RlFinanceirosTest, ChequesNaPrevia)
{
    TFRelMvCheque *f = cheque();
    EXPECT_FALSE(f->ChMarcarCheques->isVisibleTo(f)); // no pre-liquidation in the parameters
    f->ChHistoricoCompleto->setChecked(true);
    f->RbPreDatado->setChecked(true);
    imprime();
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("Período de 01/01/1900 até 01/01/2999")));
    EXPECT_TRUE(texto.contains(S("CH0002")));
    EXPECT_FALSE(texto.contains(S("CH0001"))); // cash cheque left out
    EXPECT_TRUE(texto.contains(S("Histórico: ")));
    // Cleared after the run.
    EXPECT_TRUE(f->RbTodos->isChecked());
    EXPECT_FALSE(f->ChHistoricoCompleto->isChecked());
    EXPECT_TRUE(f->DataMov1->vazio());

    // Nothing selected: the report's own message, no preview.
    f->DataMov1->setText(S("01/01/2027"));
    mensagens.limpa();
    imprime();
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem dados para os filtros informados!")});
}

TEST_F(RlFinanceirosTest, SemTeclasFEBotoesAtivosDuranteAExecucao)
{
    TFRelMvCheque *f = cheque();
    EXPECT_EQ(f->BtImprimir->text(), S("&Imprimir"));
    EXPECT_EQ(f->BtLimpar->text(), S("Li&mpar"));
    // F6 prints nothing and F2 clears nothing.
    f->DataMov1->setFocus();
    f->DataMov1->setText(S("01/03/2026"));
    mensagens.limpa();
    tecla(Qt::Key_F6);
    tecla(Qt::Key_F2);
    EXPECT_TRUE(previas.empty());
    EXPECT_EQ(f->DataMov1->text(), S("01/03/2026"));

    // During the run the buttons stay enabled and closing is refused without stopping it.
    struct Estado
    {
        bool imprimir = false, limpar = false, sair = false, fechou = true;
    } durante;
    PaginaGravada *gravada = nullptr;
    std::unique_ptr<PaginaGravada> dona;
    TFRlBase::fabricaPagina() = [&](TFRlBase &, const QString &) {
        dona = std::make_unique<PaginaGravada>(shell::sessaoAtual());
        gravada = dona.get();
        struct Observa : Pagina
        {
            PaginaGravada &p;
            TFRelMvCheque &form;
            Estado &estado;
            Observa(PaginaGravada &q, TFRelMvCheque &f, Estado &e) : p(q), form(f), estado(e) {}
            bool inicia(const Cabecalho &c) override
            {
                estado.imprimir = form.BtImprimir->isEnabled();
                estado.limpar = form.BtLimpar->isEnabled();
                estado.sair = form.BtSair->isEnabled();
                estado.fechou = form.close();
                return p.inicia(c);
            }
            void escreve(const QString &t, int c, bool fim) override { p.escreve(t, c, fim); }
            void finaliza() override { p.finaliza(); }
        };
        return std::make_unique<Observa>(*gravada, *f, durante);
    };
    f->DataMov1->clear();
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
    f->BtImprimir->click();
    TFRlBase::fabricaPagina() = {};
    ASSERT_NE(gravada, nullptr);
    EXPECT_TRUE(durante.imprimir);
    EXPECT_TRUE(durante.limpar);
    EXPECT_TRUE(durante.sair);
    EXPECT_FALSE(durante.fechou);
    EXPECT_TRUE(gravada->finalizada()); // the run went on to its totals
    EXPECT_EQ(f->ultimoDesfecho(), Desfecho::Impresso);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->BtImprimir->isEnabled());
}

TEST_F(RlFinanceirosTest, MarcaVisivelComPreLiquidacao)
{
    conexao->executar(S("UPDATE PARAREC SET PRELIQUIDACAO = 'S'"));
    if (conexao->consultar(S("SELECT COUNT(*) AS N FROM PARAREC")).primeira().inteiro(u"N") == 0)
        conexao->executar(S("INSERT INTO PARAREC (PRELIQUIDACAO) VALUES ('S')"));
    TFRelMvCheque *f = cheque();
    EXPECT_TRUE(f->ChMarcarCheques->isVisibleTo(f));
}

TEST_F(RlFinanceirosTest, MovimentacaoPorClienteChecagens)
{
    instalaFormsRelatoriosFinanceiros();
    EXPECT_STREQ(shell::FItemMenu(QLatin1String("Rel00014"))->legenda, "Movime&ntação por Cliente");
    conexao->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')"));
    conexao->executar(S("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')"));
    auto *f = new TFRlMovCl(*conexao);
    abre(f);
    EXPECT_EQ(f->windowTitle(), S("Relatório de Movimentação Por Cliente"));
    EXPECT_EQ(f->CodMoeda->text(), S("01"));
    EXPECT_EQ(f->BtLimpar->text(), S("&Novo Relatorio"));
    // Enter on each field: what was typed, the message, what the field then holds.
    const struct
    {
        const char *campo;
        const char *outro; // the other field of the pair, typed first
        const char *digitado;
        const char *mensagem; // none: accepted
        const char *fica;
    } casos[] = {
        {"CodEmpresa1", nullptr, "2", nullptr, "02"},
        {"CodEmpresa1", nullptr, "9", "Empresa não Cadastrada !", ""},
        {"CodEmpresa2", "02", "1", "A 2ª empresa ou filial não pode ser inferior a primeira !", ""},
        {"CodCliente1", nullptr, "7", nullptr, "00000007"},
        {"CodCliente2", nullptr, "8", "Cliente não Cadastrado !", ""},
        {"DataIni", nullptr, "", nullptr, "01/01/1901"},
        {"DataFim", nullptr, "", nullptr, "01/01/2999"},
        {"DataIni", nullptr, "31/02/2026", "Data Inválida !", ""},
        {"DataIni", "01/03/2026", "02/03/2026", "A Data Inicial não pode ser maior que a final !", ""},
        {"DataFim", "02/03/2026", "01/03/2026", "Data Final não pode ser menor que a inicial !", ""},
        {"DataFim", "02/03/2026", "02/03/2026", nullptr, "02/03/2026"},
        {"CodMoeda", nullptr, "", "Moeda não pode ficar em branco !", ""},
        {"CodMoeda", nullptr, "77", "Código de Moeda Não Encontrado !", "01"},
        {"CodMoeda", nullptr, "1", nullptr, "01"},
        {"TipoDocto", nullptr, "XX", "Tipo de Documento não Cadastrado !", ""},
        {"TipoDocto", nullptr, "DP", nullptr, "DP"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        f->PLimpaCampos();
        auto *campo = f->findChild<QLineEdit *>(S(c.campo));
        ASSERT_NE(campo, nullptr);
        if (c.outro) {
            const QString nome = S(c.campo);
            const QString par = nome == S("CodEmpresa2") ? S("CodEmpresa1")
                                : nome == S("DataIni")   ? S("DataFim")
                                                         : S("DataIni");
            f->findChild<QLineEdit *>(par)->setText(S(c.outro));
        }
        campo->setFocus();
        campo->setText(S(c.digitado));
        mensagens.limpa();
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        EXPECT_EQ(shell::textoDigitado(campo), S(c.fica));
    }
}

TEST_F(RlFinanceirosTest, MovimentacaoPorClienteNaPrevia)
{
    for (const char *sql : {
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODMOEDA) VALUES ('01', "
             "'00000007', 'DP', '100', '01')",
             "INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
             "DT_MOVIMENTO, "
             "VALORMOV) VALUES ('01', 'DP', '100', '00000007', '01', '1', '2026-03-01', 123.45)",
             "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM) "
             "SELECT SISTEMA, 'FRlMovCl', CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM FROM RELATORP WHERE "
             "OPCAOMENU = 'FRelMvCh'",
         })
        conexao->executar(S(sql));
    auto *f = new TFRlMovCl(*conexao);
    abre(f);
    f->UmPorPagina->setChecked(true);
    form->activateWindow();
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtVisualizar->click(); });
    f->BtImprimir->click();
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("Relatorio de Movimentacao por Cliente")));
    EXPECT_TRUE(texto.contains(S("Cliente :  00000007 ANA")));
    EXPECT_TRUE(texto.contains(S("123,45")));
    // Cleared but the page option and the currency.
    EXPECT_TRUE(f->UmPorPagina->isChecked());
    EXPECT_EQ(f->CodMoeda->text(), S("01"));
    EXPECT_TRUE(f->DataIni->vazio());
}
