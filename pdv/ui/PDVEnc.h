#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/LiberacaoFechamento.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace shell {
class EditorData;
class TecladoDialogo;
} // namespace shell

namespace pdv {

class DepositoEncerramentoTela;
class FinanciamentoEncerramentoTela;
class PainelConvenio;
class PainelCheque;
class PainelProposta;
class AbaReceber;

class TFPDVEnc;

// The closing's "F10 &Troca": the exchange form over the closing's amounts; confirmed, the exchange's
// value joins the closing's discount (an earlier one's leaves it) and the cash amount is cleared.
bool FAbreTrocaEncerramento(TFPDVEnc &form, db::Conexao &conexao);

// What F12 on the form comes to: the closing's checks and its one transaction, over the state the
// form gathered, the fields the state does not hold and the order the screen handed over. Refused:
// nothing was written, the state is as F12 found it and the refusal names the field to correct.
using FechaVenda =
    std::function<ResultadoFechamento(EstadoEncerramento &estado, const CamposEncerramento &campos,
                                      const DadosEncerramento &dados, bool prioridadeEntrega)>;
// The closing service on that connection, asking its questions and releases in boxes of the program.
FechaVenda FFechaVendaServico(db::Conexao &conexao);

// The settings the form itself shows and asks by.
struct ParametrosFormEncerramento
{
    bool senhaCancelaEncerramento = false; // PARAPDV.SenhaCancelaEncerramento
    bool usaPrioridadeEntrega = false;     // PARAPDV.UsaPrioridadeEntrega
    bool ativaRentabilidade = false;       // PARARENTABILIDADE.AtivaRentabilidade
    bool usarTroca = false;                // PARAFAT.UsarTroca (a missing column: not set)
    bool numPdvIgualOrc = false;           // PARAFAT.NUMPDVIGUALORC
    QString tpOpTroca;                     // PARAFAT.TpOpTroca
};
ParametrosFormEncerramento FCarregaParametrosFormEncerramento(db::Conexao &conexao);

// "Finalizar Venda": the payment of one counter sale. The form shows the closing state and hands
// every value change to it; F12 runs the closing, Esc leaves it (behind the close password when
// the settings ask for one).
class TFPDVEnc : public QDialog
{
    Q_OBJECT
public:
    TFPDVEnc(db::Conexao &conexao, const DadosEncerramento &dados, FechaVenda encerrar,
             QWidget *parent = nullptr);
    TFPDVEnc(db::Conexao &conexao, const DadosEncerramento &dados, FechaVenda encerrar,
             const ParametrosFormEncerramento &parametros, QWidget *parent = nullptr);

    const EstadoEncerramento &estado() const { return m_estado; }
    EstadoEncerramento &estado() { return m_estado; }
    const ResultadoEncerramento &resultado() const { return m_resultado; }
    // What F12 handed over; the exchange step changes the order's exchange in it.
    DadosEncerramento &dados() { return m_dados; }

    // The state on screen again: amounts, the change caption, the total with surcharge.
    void PValorTroco();
    void PMostraValores();
    void PLimpaEncerrameto();
    void PLimpaDados();
    // Leaving the cash field; Enter, "+" and "-" on it.
    bool EntradaExit();
    void PEntradaTecla(TeclaEntrada tecla);
    void AcrescimoExit();
    bool DataEntregaExit();
    bool HoraEntregaExit();

    void BtLimparClick();
    void BtOkEncerraClick();
    void BtTrocaClick();
    // F11: the deposit tab with the open amount, unless refused.
    void BtDepositoClick();
    // The sale's profitability (a manager or a released user); `libera` stands for the release
    // dialog in tests.
    void btRentEncPdvClick(const std::function<bool()> &libera = {});
    // F5: the closing cleaned, the proposal tab.
    void btPropostaClick();
    // A payment button shows its tab; the tab's own Ok or Cancelar (or Esc) comes back.
    void PMostraAba(QWidget *aba);
    void PVoltaEncerramento();
    // The order's client on the cheque tab; an order keyed without its client field lets both tabs
    // take one.
    void PCopiaClienteCheque();
    // The order screen's client, and the term when given, := the closing's choice.
    void PTrocaClienteTela(const QString &codCliente, const QString &nomeCliente,
                           const QString &codPrazo = {}, const QString &nomePrazo = {});

    // The release of a refused closing: the release password (Enter runs its check), the manager's
    // authorisation, the remote request; a closing refused on the field "SenhaLib" shows them.
    bool SenhaLibExit2();
    void BtLiberacaoClick();
    void BtSenhaAlcEnceClick();
    void PMostraSenhaLiberacao();
    LiberacoesFechamento &liberacoes() { return m_liberacoes; }
    // The payment forms the client may use (PCarregaFormasLiberadas at creation).
    const FormasLiberadas &formasLiberadas() const { return m_formas; }

    // The exchange dialog (goods exchange, FAbreTrocaEncerramento by default). True when the sale now
    // carries an exchange.
    std::function<bool(TFPDVEnc &)> abreTroca;

    // The receivables tab (F9).
    AbaReceber *receber = nullptr;
    // The quote's payment taken into the closing when it opens for a quote's order.
    void PPreencheDoOrcamento();
    // The cash typed refused for a quote made for cheques, agreements or receivables (set to 0).
    bool FDinheiroRecusadoOrcamento();
    TrocaPedido m_trocaOrcamento; // the exchange the quote brought
    shell::TecladoDialogo &teclado() { return *m_teclado; }

    // Bottom panel.
    QFrame *PanelBot = nullptr;
    QPushButton *BtLimpar = nullptr;
    QPushButton *btProposta = nullptr;
    QPushButton *BtConvenio = nullptr;
    QPushButton *btFinanciamento = nullptr;
    QPushButton *BtCheque = nullptr;
    QPushButton *BtReceber = nullptr;
    QPushButton *BtTroca = nullptr;
    QPushButton *BtDeposito = nullptr;
    QPushButton *BtOkEncerra = nullptr;
    QPushButton *btRentEncPdv = nullptr;

    QTabWidget *PageEnc = nullptr;
    QWidget *TabEncerra = nullptr;
    QWidget *TabCheque = nullptr;
    QWidget *TabReceber = nullptr;
    QWidget *TabConvenio = nullptr;
    QWidget *TabDeposito = nullptr;
    QWidget *TabProposta = nullptr;
    QWidget *TabFinanciamento = nullptr;
    PainelConvenio *PainelConv = nullptr;               // the agreement tab's fields
    PainelCheque *PainelCh = nullptr;                   // the cheque tab's fields
    DepositoEncerramentoTela *PainelDep = nullptr;      // the deposit tab's fields
    FinanciamentoEncerramentoTela *PainelFin = nullptr; // the financing tab's fields
    PainelProposta *PainelProp = nullptr;               // the proposal tab's fields

    // Encerramento.
    QLineEdit *TotalGeral = nullptr;
    QLineEdit *Desconto = nullptr;
    QLineEdit *Acrescimo = nullptr;
    QLabel *lblTotalComAcres = nullptr;
    QLineEdit *TotalVenda = nullptr;
    QLineEdit *Entrada = nullptr;
    QLineEdit *ValorPago = nullptr;
    QLabel *LabelTroco = nullptr;
    QLineEdit *Troco = nullptr;
    QLineEdit *TotalRestante = nullptr;
    QPlainTextEdit *Observacao = nullptr;
    shell::EditorData *DataEntrega = nullptr;
    QLineEdit *HoraEntrega = nullptr;
    QCheckBox *CbPrioridade = nullptr;
    QLabel *Lucro = nullptr;
    QLabel *LCodPedido = nullptr;
    // The release of a refused closing; its logic is the release's own.
    QLabel *LaSenhaLib = nullptr;
    QLineEdit *SenhaLib = nullptr;
    QPushButton *BtLiberacao = nullptr;
    QPushButton *BtSenhaAlcEnce = nullptr;
    QLabel *LblSenha = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public:
    // Esc: the release password put away first, else a payment tab left, else the closing cleaned
    // and the form closed (FormClose).
    void FormKeyEsc();
    // FormClose: false while the close password refuses.
    bool FPodeFechar();
    void reject() override;

private:
    void criaControles();
    void criaTeclas();
    void FormActivate();
    // The client's credit offer: asked here, applied on Yes; `aoOferecer` runs once the client is
    // known to have credits, before the question. True when the credit was taken.
    bool ofereceCreditoCliente(const QString &codCliente, const std::function<void()> &aoOferecer = {});
    bool teclaF(QPushButton *botao, bool exigeVisivel);
    void PLimpaCampos();
    void POcultaSenhaLiberacao();
    bool mostraRecusa(const shell::Recusa &recusa);
    void ligaLiberacao();
    void informa(const QString &texto);

    db::Conexao &m_conexao;
    DadosEncerramento m_dados;
    FechaVenda m_encerrar;
    ParametrosFormEncerramento m_param;
    EstadoEncerramento m_estado;
    ResultadoEncerramento m_resultado;
    LiberacoesFechamento m_liberacoes;
    FormasLiberadas m_formas;
    bool m_liberando = false; // a release routine runs: its boxes take the focus from SenhaLib
    shell::TecladoDialogo *m_teclado = nullptr;
    bool m_ativado = false;
    bool m_aguardaExposicao = false; // the first activation waits for the form to be on screen
    bool m_saidaEntrada = false;     // the exit of the cash field already ran for this key
    bool m_fechando = false;         // closed after the close password or a finished closing
};

// The port the order screen's F12 hands the order through: one form per closing, over the
// connection given (the program's: the main window's, read when the form opens).
class DialogoEncerramento : public IDialogoEncerramento
{
public:
    DialogoEncerramento(db::Conexao &conexao, FechaVenda encerrar);
    explicit DialogoEncerramento(std::function<db::Conexao &()> conexao);
    ResultadoEncerramento encerra(const DadosEncerramento &dados) override;

private:
    std::function<db::Conexao &()> m_conexao;
    FechaVenda m_encerrar; // unset: the closing service on the connection
};

} // namespace pdv
