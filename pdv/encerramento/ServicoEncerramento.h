#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/GravaPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/PortasPedido.h"
#include "pdv/encerramento/DadosDeposito.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/RegistroEncerramento.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The sale closing's F12 (BtOkEncerraClick) without its form: the profitability gate, the checks,
// then one transaction that writes the order, its closing record, cash entries, the payment writers
// the tabs register, the integration rows, the post-write checks, the accounting and the delivery
// log; the commit; then printing and the order screen's reset. Nothing is shown here: the form
// shows the refusal or the warnings the result carries.
namespace pdv {

// What the closing writes of its payment (the closing state's totals and marks as OK found them).
struct PagamentoEncerramento
{
    Decimal totalGeral, totalVenda, valorPago, troco, desconto, acrescimo, descontoProposta;
    Decimal totalDinheiro, totalChVista, totalChPreDatado, totalConvenio, totalReceber, totalDeposito;
    bool chequeInformado = false, convenioInformado = false, depositoInformado = false,
         financiamentoInformado = false, creditoInformado = false, receberInformado = false;
    bool pagamentoAVista = false;
    bool pedidoGravado = false;
    // A payment taken after the order was committed (the tab's OK noted PedidoGravado set).
    bool pagamentoAposGravar = false;
    bool trocoParaCaixa = false;   // the change decision: a debit entry for the change
    bool trocoParaCredito = false; // the change decision: the change becomes a customer credit
    Decimal vlrFinanciar, vlrFinanciamentoLiquido;
    DadosFinanciamento financiamento; // DadosFinanc: its receivables are the finance company's
    int numPrestacoes = 0;            // the plan's payments, the down payment included
    Decimal mensalidadeCalculada;     // the monthly value computed for the plan
    QStringList observacao;
    QString codCliente, codClienteCheque, codPrazo;
    ConvenioEncerramento convenio;
    std::vector<DadosConvenio> convenios;    // ArrayConvenio, in the order taken
    std::vector<ChequeEncerramento> cheques; // ArrayCh, in the order taken
    bool rentabilidadeAtiva = false;
    QString contaCxa; // the receivables tab's cash account (PARAFAT.PEDIRCONTACXAF9PDV)
    // The first entry of ArrayParcelas: the part due at once under LiquidarDocAVistaRec "2".
    QDate vencimentoPrimeiraParcela;
    Decimal valorPrimeiraParcela;
};

// The closing form's fields the state does not hold, as OK finds them.
struct CamposEncerramento
{
    QString observacao; // the memo's text
    QString dataEntrega, horaEntrega;
    bool dataEntregaHabilitada = false, horaEntregaHabilitada = false;
    QString codCliente, codClienteCheque, codPrazo; // the receivables and cheque tabs
    QString contaCxa;                               // the receivables tab's cash account
    QString tipoDocto;                              // the receivables tab's document type
    ConvenioEncerramento convenio;                  // the last agreement typed
    DadosDeposito deposito;                         // the deposit tab as confirmed
    bool pagamentoAposGravar = false;
    bool trocoParaCaixa = false, trocoParaCredito = false; // the change decision
    Decimal vlrFinanciamentoLiquido;
};

// The order on the screen as the closing writes it.
struct PedidoAEncerrar
{
    PedidoBalcao pedido;
    GravacaoPedido gravacao{QStringLiteral("I"), BotaoGravacao::Faturar};
    QString codPedidoCampo; // the order number field as shown
    TurnoPdv turno;
    bool consumoProprio = false;    // FCPFVendIgualCli: no receivables nor cash
    bool prioridadeEntrega = false; // CbPrioridade shown and checked
    bool refatura = false;          // Refaturamento: the earlier billing is undone first
    QString modoPedido = QStringLiteral("I");
    Decimal taxaAumento; // the term's surcharge on the freight
    QDate dataReceber;   // FDataReceber: the receivables' issue date; invalid, the movement date
};

// Where the payment writers of the tabs run, in the order the transaction reaches them.
enum class PassoEncerramento
{
    ParcelasPdv,    // after the closing record, for an operation without receivables
    Cheques,        // ChequeInformado
    Receber,        // the receivables of the tab (with its integration rows)
    Convenios,      // ConvenioInformado
    Deposito,       // DepositoInformado
    Financiamento,  // FinanciamentoInformado
    ConfereEstoque, // the stock check of the order's items
    Creditos,       // CreditoInformado
    Troca,          // the goods exchange of the sale
    CreditoDoTroco, // the change turned into a customer credit
    ConfereCheques, // the post-write cheque check (with ChecaTotaisFinalPDV)
    Contabilidade,  // the accounting entries
};

// What a registered step sees: the open transaction, the order written and the payment.
struct ContextoPassoEncerramento
{
    const db::EscopoTransacao &escopo;
    const shell::Sessao &sessao;
    const PagamentoEncerramento &pagamento;
    const PedidoAEncerrar &pedido;
    ChavePedido chave; // the order as written: branch, "55", 8 digits, client
    // Warnings the step wants shown once the closing committed.
    std::vector<shell::Aviso> &avisos;
    // What the checks after the writes read back, shared among them (none: each reads its own).
    LidosGravacao *lidos = nullptr;
    // The clerk's answers so far (RespostasEncerramento::respostas).
    const shell::Respostas *respostas = nullptr;
    // A step's Yes/No: the answer, or, without one, shell::ErroPergunta, which rolls the closing back
    // and refuses it with the question.
    bool pergunta(const QString &texto) const
    {
        return respostas ? respostas->pergunta(texto) : throw shell::ErroPergunta(texto);
    }
};
using PassoPagamento = std::function<void(const ContextoPassoEncerramento &)>;

// A step's failure with the warnings to show before the closing's failure text.
class ErroEncerramentoComAvisos : public shell::ErroNegocio
{
public:
    ErroEncerramentoComAvisos(const QString &texto, std::vector<shell::Aviso> avisos)
        : shell::ErroNegocio(texto), m_avisos(std::move(avisos))
    {
    }
    const std::vector<shell::Aviso> &avisos() const { return m_avisos; }

private:
    std::vector<shell::Aviso> m_avisos;
};

// The checks of other tabs the closing runs before writing, in its order.
enum class VerificacaoEncerramento
{
    VendaAVista,        // FValidaVendaAVista
    LimiteValor,        // FChecaLimiteValor, with post-dated cheques or receivables
    FormasPagamento,    // FVerificaFormasPagamento
    ValorMinimoParcela, // FValidaValorMinimoParcela
};
using VerificacaoPagamento =
    std::function<shell::Recusa(db::Conexao &, const PagamentoEncerramento &, const PedidoAEncerrar &)>;

// The closing's answers and release. A Yes/No question without its answer refuses the closing
// with it (Recusa::perguntaSimNao), nothing written; the form asks and closes again with the answer
// in `respostas`.
struct RespostasEncerramento
{
    shell::Respostas respostas;
    // TFInfSenha with the reason, at the profitability gate before anything is written: true when
    // the release was granted.
    std::function<bool(const QString &motivo)> liberacao;
    // The order screen's profitability computation with the three cost percentages (15.121).
    std::function<Decimal(const Decimal &operacional, const Decimal &venda, const Decimal &financeiro)>
        rentabilidade;
};

// What the form does after a refused closing.
enum class AcaoEncerramento
{
    Nenhuma,
    FocaEntrada,      // the cash field
    FicaDesabilitado, // the panel stays disabled (a billed order's payment changed); Esc closes
};

struct ResultadoFechamento : shell::Recusa
{
    AcaoEncerramento acao = AcaoEncerramento::Nenhuma;
    bool gravado = false;                // committed: PedidoGravado
    QString numero;                      // the order written, 8 digits
    bool liberacaoRentabilidade = false; // the release granted at the profitability gate
    // An account of an entry written at once is the clerk's pick: nothing was written; the form
    // shows the request, picks, and closes again with the pick in RespostasEncerramento::respostas
    // (shell::Respostas::escolhe under the request's key).
    std::optional<shell::PedidoConta> pedidoConta;
};

// The program's billing cancellation (app), which every closing starts with; none in a test that does
// not install one.
ICancelamentoFaturamento *&cancelamentoInstalado();

class ServicoEncerramento
{
public:
    ServicoEncerramento(db::Conexao &conexao, shell::Sessao sessao);

    // A tab's payment writer or check at its place; a second registration at a place runs after the
    // first.
    void registraPasso(PassoEncerramento passo, PassoPagamento executa);
    void registraVerificacao(VerificacaoEncerramento verificacao, VerificacaoPagamento executa);
    // What follows the commit: printing (a failure is a warning, the closing stands) and the order
    // screen's reset for the next order.
    void registraImpressao(std::function<void(const ChavePedido &)> imprime);
    void registraReinicio(std::function<void(const ChavePedido &)> reinicia);
    // The billing cancellation a re-closing undoes the earlier billing through (the installed one
    // unless another is defined).
    void defineCancelamento(ICancelamentoFaturamento *cancelamento) { m_cancelamento = cancelamento; }
    // The clock of the delivery log row (tests fix it).
    void defineRelogio(std::function<QDateTime()> agora) { m_agora = std::move(agora); }

    // BtOkEncerraClick. A transaction already open on the connection is another routine's: it
    // throws db::ErroUso and leaves that one as it is. A refusal or a failure inside the
    // transaction writes nothing (the cancellation of an earlier billing and the delivery log
    // included) and comes back as the refusal the form shows.
    ResultadoFechamento encerra(const PagamentoEncerramento &pagamento, PedidoAEncerrar &pedido,
                                const RespostasEncerramento &respostas);
    // The form's OK on its state: the field checks of the closing tab first (surcharge, observation,
    // change, delivery date and hour). A closing that does not commit puts the state back as OK
    // found it; one that commits leaves PedidoGravado set and the totals it wrote at 0 (the
    // deposit kept).
    ResultadoFechamento encerra(EstadoEncerramento &estado, const CamposEncerramento &campos,
                                PedidoAEncerrar &pedido, const RespostasEncerramento &respostas);

private:
    ResultadoFechamento verifica(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido,
                                 const RespostasEncerramento &r);
    ChavePedido grava(const db::EscopoTransacao &escopo, const PagamentoEncerramento &p,
                      PedidoAEncerrar &pedido, const RespostasEncerramento &r,
                      std::vector<shell::Aviso> &avisos);
    void passo(PassoEncerramento passo, const ContextoPassoEncerramento &contexto) const;
    int numOrdDoEncerramento(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido);
    bool numeraNoFim(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido);
    void leCadastros(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido);
    void caixaDoReceber(const db::EscopoTransacao &escopo, const PagamentoEncerramento &p,
                        const PedidoAEncerrar &pedido, const ChavePedido &chave, const QString &campo,
                        const RespostasEncerramento &r);

    // The settings one closing reads, before its transaction takes any lock.
    struct Leituras
    {
        ParametrosFaturamentoPdv faturamento;
        bool geraRec = false;  // CDOPERC.GERAREC of the order's operation
        bool confCega = false; // PARAPDV.USACONFCEGAPDV: the delivery log row
    };

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    Leituras m_leituras;
    std::map<PassoEncerramento, std::vector<PassoPagamento>> m_passos;
    std::map<VerificacaoEncerramento, std::vector<VerificacaoPagamento>> m_verificacoes;
    std::vector<std::function<void(const ChavePedido &)>> m_impressao, m_reinicio;
    ICancelamentoFaturamento *m_cancelamento = nullptr;
    std::function<QDateTime()> m_agora;
};

inline const QString kVarianteAvisoNotaFornecedor = QStringLiteral("VarianteAvisoNotaFornecedor");
// Under VarianteAvisoNotaFornecedor, after the commit: the warnings of an order with items whose main
// supplier is of type "001" or "002" (one), and of type "002" (another).
std::vector<shell::Aviso> FAvisosNotaFornecedor(db::Conexao &conexao, const ChavePedido &pedido);

// The failure text of a closing rolled back.
QString FMensagemFalhaEncerramento(const QString &motivo);

// The post-write checks (Checagem de gravação), each throwing its failure; with `lidos` they share
// their reads of the order and its closing record with the checks around them.
void PConfereTotalReceber(const db::EscopoTransacao &escopo, const ChavePedido &pedido,
                          const QString &codPedidoCampo, bool operacaoGeraReceber,
                          LidosGravacao *lidos = nullptr);
void PConfereDescontoTroca(const db::EscopoTransacao &escopo, const ChavePedido &pedido,
                           LidosGravacao *lidos = nullptr);

} // namespace pdv
