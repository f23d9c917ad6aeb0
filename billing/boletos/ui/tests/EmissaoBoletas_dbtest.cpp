// The boletos of an invoice as the clerk meets them after the invoicing's OK: the bank choice
// "Emissão de Boleta", the print prompt and the preview, offscreen on a real database.
#include "billing/boletos/ui/EmissaoBoletas.h"
#include "billing/boletos/ui/EscolhaBancoBoleta.h"
#include "billing/boletos/ui/PaginaBoleto.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/Preview.h"
#include "printing/ui/TelaImp.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace boletos;

bool olhar()
{
    return qEnvironmentVariableIsSet("CORVANE_OLHAR_TELA");
}

// Runs `acao` on the modal window of kind T once it is the one shown.
template <class T> void quandoModalDe(std::function<void(T *)> acao, int tentativas = 300)
{
    const int geracao = teste::geracaoModal;
    QTimer::singleShot(10, qApp, [acao, tentativas, geracao] {
        if (geracao != teste::geracaoModal)
            return;
        if (T *w = qobject_cast<T *>(QApplication::activeModalWidget()))
            acao(w);
        else if (tentativas > 0)
            quandoModalDe<T>(acao, tentativas - 1);
    });
}

db::Resultado leCliente(db::Conexao &c, const QString &cod)
{
    return c.consultar(S("SELECT * FROM CLIENTE WHERE CODCLIENTE = :C"), {{S("C"), cod}});
}

class EmissaoBoletasTela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        banco = std::make_unique<teste::BancoTeste>();
        cx = banco->conectar();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CORVANE "
                 "LTDA') "
                 "MATCHING (CODEMPRESA)",
                 "DELETE FROM PARAFAT",
                 "DELETE FROM CARTEIR",
                 "INSERT INTO PARAFAT (IMPBOLETAAPOSFATURAR, TIPOIMPBOLETA, BANCOCARTBOLETANF) VALUES ('S', "
                 "'B', "
                 "'23709')",
                 "INSERT INTO CARTEIR (CODCART, COMREGIS) VALUES ('09', 'S')",
                 "INSERT INTO CARTEIR (CODCART, COMREGIS) VALUES ('109', 'N')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, CEP) VALUES ('00000007', "
                 "'TRANSPORTES "
                 "ALFA', 'RUA A, 1', 'CENTRO', '13000000')",
                 "INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
                 "MODELO, "
                 "VARIACAOCARTEIRA) VALUES ('01', '0237', '1234', '5', '0012345', '6', '', 0, '')",
                 "INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
                 "MODELO, "
                 "VARIACAOCARTEIRA) VALUES ('01', '0237', '1234', '5', '0077', '1', '55', 3, '019')",
                 "INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
                 "MODELO, "
                 "TIPOCARTEIRA) VALUES ('01', '0104', '0400', '2', '888', '3', '', 2, 2)",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                 "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000007', 'DP', '000100-1', "
                 "'5100000100', "
                 "'1', '2027-01-04', '2027-02-03', 1500)",
             })
            cx->executar(S(sql));
    }
    PedidoBoletas pedido() const
    {
        PedidoBoletas p;
        p.codEmpresa = S("01");
        p.numOrdem = S("00000100");
        p.codPrazo = S("030");
        p.codCliente = S("00000007");
        p.geraBoleto = true;
        return p;
    }
    QStringList carimbo()
    {
        return teste::linhasTexto(*cx, S("SELECT CODBANCO, CODCART, NOSSONUMERO FROM DOCUREC"));
    }
    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador msg;
};

TEST_F(EmissaoBoletasTela, DefaultBankAndPortfolioAreChosenAndTheCascadeFollows)
{
    cx->executar(S("UPDATE PARAFAT SET BANCOCARTBOLETANF = '104109'"));
    TfEscolhaBancoBoleta f(*cx, S("01"));
    QString banco, agencia, conta, carteira, convenio, variacao;
    int modelo = -1;
    QString bancoMostrado, agencias, variacaoMostrada;
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        bancoMostrado = d->DbBancos->currentText() + S("|") + d->edCarteira->text();
        // another bank: its agency and first account, the row's variation shown
        d->DbBancos->setCurrentIndex(d->DbBancos->findText(S("0237")));
        agencias = d->DbAgencia->currentText() + S("|") + QString::number(d->DbConta->count());
        d->DbConta->setCurrentIndex(d->DbConta->findText(S("0077-1")));
        variacaoMostrada = d->edVarCarteira->text();
        if (olhar()) {
            QTest::qWait(1500); // time for a desktop shot
            d->grab().save(S("/tmp/escolha_banco_olhar.png"));
        }
        QTest::keyClick(d, Qt::Key_F6);
    });
    ASSERT_TRUE(f.FEscolheBanco(banco, agencia, 0, modelo, carteira, convenio, variacao, conta));
    EXPECT_EQ(bancoMostrado, S("0104|109"));
    EXPECT_EQ(agencias, S("1234-5|2"));
    EXPECT_EQ(variacaoMostrada, S("019"));
    EXPECT_EQ(QStringList({banco, agencia, conta, carteira, convenio, variacao, QString::number(modelo)}),
              QStringList({S("0237"), S("1234"), S("0077"), S("109"), S("55"), S("019"), S("3")}));
    EXPECT_EQ(f.windowTitle(), S("Emissão de Boleta"));
}

TEST_F(EmissaoBoletasTela, PortfolioIsCheckedAndTakesDigitsOnly)
{
    TfEscolhaBancoBoleta f(*cx, S("01"));
    QString carteiraDigitada, b, a, c, ca, n, v;
    int m = 0;
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        d->edCarteira->setFocus();
        d->edCarteira->end(false);
        QTest::keyClicks(d->edCarteira, S("x-"));
        QTest::keyClick(d->edCarteira, Qt::Key_Backspace);
        carteiraDigitada = d->edCarteira->text();
        d->edCarteira->home(false);
        QTest::keyClick(d->edCarteira, Qt::Key_Delete);
        QTest::keyClick(d->edCarteira, Qt::Key_Delete);
        // blank: refused, the dialog stays
        QTest::keyClick(d, Qt::Key_F6);
        d->edCarteira->setText(S("77"));
        QTest::keyClick(d, Qt::Key_F6);
        d->reject();
    });
    EXPECT_FALSE(f.FEscolheBanco(b, a, 0, m, ca, n, v, c));
    EXPECT_EQ(carteiraDigitada, S("09"));
    EXPECT_EQ(msg.textos(), (QStringList{S("Código da carteira não pode ficar em branco."),
                                         S("Código da carteira não cadastrado.")}));
}

TEST_F(EmissaoBoletasTela, UpArrowOnAClosedListGoesBackWithoutChangingIt)
{
    TfEscolhaBancoBoleta f(*cx, S("01"));
    QString foco, conta, b, a, c, ca, n, v;
    int m = 0;
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        d->DbConta->setFocus();
        conta = d->DbConta->currentText();
        QTest::keyClick(d->DbConta, Qt::Key_Up);
        foco = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        conta += S("|") + d->DbConta->currentText();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.FEscolheBanco(b, a, 0, m, ca, n, v, c));
    EXPECT_EQ(foco, S("DbAgencia"));
    EXPECT_EQ(conta, S("0012345-6|0012345-6"));
}

TEST_F(EmissaoBoletasTela, EnterMovesOnDropsALongListAndChecksThePortfolio)
{
    TfEscolhaBancoBoleta f(*cx, S("01"));
    QStringList visto;
    QString b, a, c, ca, n, v;
    int m = 0;
    const auto foco = [&f] { return f.focusWidget() ? f.focusWidget()->objectName() : QString(); };
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        d->DbBancos->setFocus();
        QTest::keyClick(d->DbBancos, Qt::Key_Return); // one agency: its list stays closed
        visto << foco() + (d->DbAgencia->view()->isVisible() ? S("+") : S(""));
        QTest::keyClick(d->DbAgencia, Qt::Key_Return); // two accounts: dropped down
        visto << foco() + (d->DbConta->view()->isVisible() ? S("+") : S(""));
        d->DbConta->hidePopup();
        QTest::keyClick(d->DbConta, Qt::Key_Return);
        d->edCarteira->setText(S("77"));
        QTest::keyClick(d->edCarteira, Qt::Key_Return); // refused: cleared, the focus stays
        visto << foco() + S("|") + d->edCarteira->text();
        d->reject();
    });
    EXPECT_FALSE(f.FEscolheBanco(b, a, 0, m, ca, n, v, c));
    EXPECT_EQ(visto, (QStringList{S("DbAgencia"), S("DbConta+"), S("edCarteira|")}));
    EXPECT_EQ(msg.textos(), QStringList{S("Código da carteira não cadastrado.")});
}

TEST_F(EmissaoBoletasTela, WithoutParametersForTheDefaultBankTheDialogIsNotShown)
{
    cx->executar(S("UPDATE PARAFAT SET BANCOCARTBOLETANF = '341091'"));
    TfEscolhaBancoBoleta f(*cx, S("01"));
    QString b, a, c, ca, n, v;
    int m = 0;
    EXPECT_FALSE(f.FEscolheBanco(b, a, 0, m, ca, n, v, c));
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(msg.textos().size(), 1);
    EXPECT_TRUE(
        msg.textos()[0].startsWith(S("- Parâmetros de cobrança bancária não definidos para o banco: 0341.")));
    // pre-printed: no layout at all
    msg.limpa();
    EXPECT_FALSE(f.FEscolheBanco(b, a, 1, m, ca, n, v, c));
    EXPECT_TRUE(
        msg.textos()[0].startsWith(S("- Parâmetros de Cobrança Bancária não definidos para o banco: 0341.")));
}

TEST_F(EmissaoBoletasTela, BankBoletosAreStampedAndPreviewedAfterThePrompt)
{
    const EntregaBoletas antes = entregaBoletas();
    bool gerando = false, gerandoNaTela = false;
    int paginas = -1;
    QString tituloPrompt;
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        quandoModalDe<impressao::TTelaImp>([&](impressao::TTelaImp *t) {
            tituloPrompt = t->windowTitle() + S("|") + (t->BtConfigurar->isEnabled() ? S("on") : S("off"));
            entregaBoletas() = [&](const QList<TFBoletaPersonal> &p, bool visualiza, QWidget *pai) {
                gerandoNaTela = gerando;
                paginas = visualiza ? int(p.size()) : -2;
                // the real preview only in a real window: offscreen, the print support fails at exit
                if (olhar() && QGuiApplication::platformName() == QLatin1String("xcb")) {
                    quandoModalDe<QPrintPreviewDialog>([](QPrintPreviewDialog *d) {
                        d->resize(1000, 720);
                        QTest::qWait(300);
                        d->grab().save(S("/tmp/boleto_visualizado_olhar.png"));
                        d->reject();
                    });
                    visualizaBoletas(p, pai);
                }
            };
            t->BtVisualizarClick();
        });
        QTest::keyClick(d, Qt::Key_F6);
    });
    PEmiteBoletas(*cx, shell::Sessao{}, pedido(), gerando, leCliente);
    EXPECT_TRUE(tituloPrompt.startsWith(S("Boleta Bancária - "))) << tituloPrompt.toStdString();
    EXPECT_TRUE(tituloPrompt.endsWith(S("|off")));
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(gerandoNaTela);
    EXPECT_FALSE(gerando);
    ASSERT_EQ(carimbo().size(), 1);
    EXPECT_TRUE(carimbo()[0].startsWith(S("0237|09 |"))) << carimbo()[0].toStdString();
    // the prompt as it was
    EXPECT_FALSE(impressao::TelaImp()->windowTitle().startsWith(S("Boleta Bancária")));
    EXPECT_TRUE(impressao::TelaImp()->BtConfigurar->isEnabled());
    entregaBoletas() = antes;
}

TEST_F(EmissaoBoletasTela, ACancelledPromptWritesNothing)
{
    bool gerando = false;
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        quandoModalDe<impressao::TTelaImp>([](impressao::TTelaImp *t) { t->BtCancelarClick(); });
        QTest::keyClick(d, Qt::Key_F6);
    });
    PEmiteBoletas(*cx, shell::Sessao{}, pedido(), gerando, leCliente);
    EXPECT_EQ(carimbo(), QStringList{S("||")});

    EXPECT_FALSE(gerando);
}

TEST_F(EmissaoBoletasTela, PrePrintedFormsGoToTheTextEngineUnderTheirReportKey)
{
    cx->executar(S("UPDATE PARAFAT SET TIPOIMPBOLETA = 'M'"));
    cx->executar(S("INSERT INTO CADBOLC (CODBANCO, LOCALDEPAG, LINLOCPAG, COL1LOCPAG, LINVENC, COL1VENC, "
                   "LINVALORTOTAL, COL1VALORTOTAL, LINSACNOME, COL1SACNOME, LINENTREBOL) VALUES ('0237', "
                   "'QUALQUER BANCO', 1, 2, 0, 60, 2, 60, 2, 5, 4)"));
    impressao::conexaoImpressao() = [&] { return cx.get(); };
    impressao::TelaImp(); // the prompt installs the forms' preview, which the test's replaces unless looking
    QStringList previa;
    QString chave;
    const impressao::ApresentadorPreview anterior =
        olhar() ? impressao::ApresentadorPreview{}
                : impressao::defineApresentadorPreview(
                      [&](impressao::TPrintFast &, const impressao::DadosPreview &d) { previa = d.texto; });
    bool gerando = false;
    quandoModalDe<TfEscolhaBancoBoleta>([&](TfEscolhaBancoBoleta *d) {
        quandoModalDe<impressao::TTelaImp>([&](impressao::TTelaImp *t) {
            chave = impressao::estadoImpressao().RelatorioImpressao;
            if (olhar())
                quandoModalDe<impressao::TPFPreview>([](impressao::TPFPreview *p) {
                    QTest::qWait(300);
                    p->grab().save(S("/tmp/boleto_pre_impresso_olhar.png"));
                    p->close();
                });
            t->BtVisualizarClick();
        });
        QTest::keyClick(d, Qt::Key_F6);
    });
    PEmiteBoletas(*cx, shell::Sessao{}, pedido(), gerando, leCliente);
    if (!olhar())
        impressao::defineApresentadorPreview(anterior);
    impressao::conexaoImpressao() = nullptr;
    EXPECT_EQ(chave, S("BOLEMNF"));
    EXPECT_TRUE(impressao::estadoImpressao().RelatorioImpressao.isEmpty());
    EXPECT_FALSE(gerando); // the pre-printed path keeps the form free
    EXPECT_EQ(carimbo(), QStringList{S("0237|09 |")});
    if (!olhar()) {
        const QString texto = previa.join(u'\n');
        EXPECT_TRUE(texto.contains(S("  QUALQUER BANCO"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(S("03/02/2027"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(S("     TRANSPORTES ALFA"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(S("1.500,00"))) << texto.toStdString();
    }
}

TEST_F(EmissaoBoletasTela, ATermThatPrintsNoBoletoIsSaid)
{
    cx->executar(S("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('030')"));
    bool gerando = false;
    PedidoBoletas p = pedido();
    p.geraBoleto = false;
    PEmiteBoletas(*cx, shell::Sessao{}, p, gerando, leCliente);
    EXPECT_EQ(msg.textos(),
              QStringList{S("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: prazo "
                            "de pagamento configurado para não emissão de boleto.")});
}

} // namespace
