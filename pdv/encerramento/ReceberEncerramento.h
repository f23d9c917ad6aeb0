#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/LiberacaoFechamento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "registers/CondicaoPagamento.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

// The receivables of a sale closing: the term and value of the "Contas a Receber" tab, the term's
// price adjustment, the free instalments, the client's credit limit and overdue documents, and the
// checks and writers the closing transaction runs for them. Nothing here shows a box: the tab shows
// the refusals and answers the questions.
namespace pdv {

inline const QString kMsgSomaParcelasDiferente =
    QStringLiteral("A soma das parcelas está diferente do valor a receber!");
inline const QString kMsgReceberAcimaDoTotal =
    QStringLiteral("Valor a receber não pode ser superior ao total a pagar!");
inline const QString kMsgSoVendaAVista = QStringLiteral("O tipo de venda usado só permite vendas à vista!");
inline const QString kMotivoClienteAtraso = QStringLiteral("05");

// A CONDPAG row as the tab reads it.
struct PrazoReceber
{
    bool encontrado = false;
    QString codigo; // 3 digits
    QString descricao;
    int numParcelas = 0;
    long long somaPrazos = 0;     // Prazo1..Prazo13
    long long somaSetePrazos = 0; // Prazo1..Prazo7
    Decimal aumentoPreco1;        // percent: surcharge above 0, discount below
};
PrazoReceber FLePrazoReceber(db::Conexao &conexao, const QString &codPrazo);
// FPrazoAVista: every one of the thirteen days is 0.
bool FPrazoAVista(const PrazoReceber &prazo);
// The term's length for the credit check: NumParcelas × 30, or Prazo1..Prazo7 when that is below 1.
int FDiasPrazoReceber(const PrazoReceber &prazo);

// What the tab knows of the order screen.
struct ContextoReceber
{
    bool tipoVendaVisivel = false;
    QString codTVenda;          // the sale type field
    QString prazoPgtoLiberado;  // CLIENTE.PrazoPgtoLiberado of the tab's client
    bool encargoNoItem = false; // FIncluiEncargoItem: the term's surcharge is in the item prices
};
bool FTipoVendaAVista(db::Conexao &conexao, const ContextoReceber &c);
bool FPrazoPermitidoTipoVenda(db::Conexao &conexao, const ContextoReceber &c, const QString &codPrazo);
// FLocPrazos: the term is one of the client's listed codes, each compared whole.
bool FLocPrazos(const QString &codPrazo, const QString &prazoPgtoLiberado);

// CodPrazoExit2 without its focus moves: the code zero-padded in place and checked; accepted with the
// row read. An empty code passes.
struct SaidaPrazoReceber : shell::Recusa
{
    PrazoReceber prazo;
};
SaidaPrazoReceber FConferePrazoReceber(db::Conexao &conexao, QString &codPrazo, const ContextoReceber &c);

// BtReceberClick, steps 3 to 5: refused when the sale is already paid; otherwise the accepted amount
// is offered again in `valorRec`.
shell::Recusa PAbreReceber(EstadoEncerramento &e, Decimal &valorRec);

// PAplicaAcrescimoPrazo: the previous adjustment out of the value, the term's put in (to the surcharge
// when positive, to the discount when negative).
void PAplicaAcrescimoPrazo(EstadoEncerramento &e, Decimal &valorRec, const Decimal &aumentoPreco1);
// ValorRecChange: an adjustment in force withdrawn from the field that holds it.
void PRetiraAcrescimoPrazo(EstadoEncerramento &e);

// FValidaValorReceber: the value above 0 and not above what is still missing (corrected in place).
shell::Recusa FValidaValorReceber(const EstadoEncerramento &e, Decimal &valorRec);

// FInformaParcelas before the instalment form opens (steps 1, 2, 4 to 6; the client check is the
// form's). `valorRec` is corrected to the amount to pay when above it.
shell::Recusa FPodeInformarParcelas(const EstadoEncerramento &e, Decimal &valorRec, const QString &codPrazo,
                                    bool tipoVendaAVista, bool prazoPermitidoTipoVenda,
                                    const QString &prazoPgtoLiberado);
// After the instalment form: the sum of the closing's instalments against the value, at 3 decimals.
shell::Recusa FConfereSomaParcelas(const EstadoEncerramento &e, const Decimal &valorRec);

// The credit settings of the tab.
struct LimiteReceber
{
    QString checaLimiteCliente;       // PARAFAT.ChecaLimiteCliente: "S", "P" or other
    QString checaLimiteClienteCheque; // PARAFAT.ChecaLimiteClienteCheque
};
// FValorLimiteCredito: the amount compared with the client's available credit.
Decimal FValorLimiteCredito(const EstadoEncerramento &e, Decimal valor, const LimiteReceber &l,
                            const QString &codPrazo, const QDate &dataMovimento);
// The credit-limit message: "S" asks for the release password, "P" refuses the document.
QString FMensagemLimiteCredito(bool semLiberacao, const QString &codCliente, const QString &nomeCliente,
                               const Decimal &limite, const Decimal &credito);

// PCREDITODISPONIVEL: the client's limit and the credit still available. The caller's transaction, when
// one is open, is left as it is.
struct CreditoCliente
{
    Decimal limite, credito;
};
CreditoCliente FCreditoDisponivel(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente);

// BtOkRecClick, step 5: the credit check of the value. `mostraLiberacao`: the release controls are shown
// (focus on SenhaLibRec); `cancela`: the value is set to 0 and the tab cancelled.
struct ChecagemLimite : shell::Recusa
{
    bool mostraLiberacao = false;
    bool cancela = false;
};
struct DadosLimiteReceber
{
    QString codEmpresa, codCliente, nomeCliente, codPrazo;
    Decimal valorRec;
    int dias = 0; // FDiasPrazoReceber, 0 without a term
    bool primeiraParcelaComData = false;
    QString senhaRec; // SenhaLibRec as typed
    QDate dataMovimento;
};
ChecagemLimite FChecaLimiteReceber(db::Conexao &conexao, LiberacoesFechamento &lib,
                                   const EstadoEncerramento &e, const LimiteReceber &l,
                                   const DadosLimiteReceber &d);

// FVerificaClienteAtraso. `liberado` is ClienteAtrasoLiberado; `pergunta` a Yes/No; `liberacao` the
// release dialog with its reason, true when granted (VerificaLimite takes its result).
struct Atraso
{
    int clienteAtrasoPdv = 0; // PARAFAT.ClienteAtrasoPDV
    bool emDebito = false;    // FClienteEmDebito
    std::function<bool(const QString &)> pergunta;
    std::function<bool(const QString &motivo)> liberacao;
};
shell::Recusa FVerificaClienteAtraso(const Atraso &a, bool &liberado, LiberacoesFechamento &lib);

// BtOkRecClick, step 8: the value accepted.
void PConfirmaReceber(EstadoEncerramento &e, const Decimal &valorRec);
// BtCancRecClick: the receivable and its adjustment taken out.
void BtCancRecClick(EstadoEncerramento &e);
// PLimpaPrazoAoFinal: the closing's instalments emptied.
void PLimpaPrazoAoFinal(EstadoEncerramento &e);

// The closing checks. FValidaVendaAVista: under a cash-only sale type every cheque is due at once and
// cash, cheques and receivables make up what was paid.
shell::Recusa FValidaVendaAVista(const EstadoEncerramento &e, bool tipoVendaAVista);

// What the receivables condition is built of besides the order.
struct CondicaoReceberTab
{
    QString tipoDocto;            // PARAFAT.TpDocPDVN, else the tab's document type
    QString codCliente, codPrazo; // the tab's
    QString contaCxa;
    QString codOper, codVendedor;
    QString codPedido;      // 8 digits
    QString codPedidoCampo; // the order number as shown
    QDate dataReceber;      // FDataReceber
    Decimal totalReceber, valorRec;
};
// PMontaCondicaoReceber.
cadastros::TCondicaoPagamento PMontaCondicaoReceber(const shell::Sessao &sessao, const CondicaoReceberTab &t,
                                                    const EstadoEncerramento &e);

// FValidaValorMinimoParcela. `minimo`: PARAMPDV.ValorMinimoParcela; `liquidarDocAVistaRec`:
// PARACAD.LiquidarDocAVistaRec.
struct MinimoParcela
{
    Decimal minimo;
    bool geraRec = false;
    bool consumoProprio = false;
    QString liquidarDocAVistaRec;
};
shell::Recusa FValidaValorMinimoParcela(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const EstadoEncerramento &e, const CondicaoReceberTab &t,
                                        const MinimoParcela &m);

// The receivables a closing generates, by PGeraReceber's kind.
enum class TipoReceber
{
    Receber = 0,        // the receivables tab
    Convenio = 1,       // one agreement entry, by CARTCON's due day and compensation days
    Financiamento = 2,  // the finance company of the payment's DadosFinanc
    ConvenioPrazos = 3, // one agreement entry, by the due dates of its term
};
// What one PGeraReceber writes: for the tab, its condition (PMontaCondicaoReceber); for the agreement
// kinds, the entry of the payment's agreements (from 0) and the movement number drawn for it.
struct OrigemReceber
{
    TipoReceber tipo = TipoReceber::Receber;
    cadastros::TCondicaoPagamento receber;
    int indice = 0;
    QString numOrd;
};
// PMontaCondicaoConvenio: the agreement's client, term and due dates are the model's, from CARTCON.
cadastros::TCondicaoPagamento PMontaCondicaoConvenio(const ContextoPassoEncerramento &k, int indice,
                                                     const QString &numOrd, TipoReceber tipo);
// PMontaCondicaoFinanciamento: the finance company's client, term, account and document type are the
// model's, from FINANCEIRA and its plan.
cadastros::TCondicaoPagamento PMontaCondicaoFinanciamento(const ContextoPassoEncerramento &k);

// PGeraReceber: the condition of the kind filled and its titles written inside the closing's
// transaction; answers the company and NumDocOrig of the titles written.
struct DocumentoReceber
{
    QString codEmpresa, numDocOrig;
};
DocumentoReceber PGeraReceber(const ContextoPassoEncerramento &k, const OrigemReceber &origem);
// PIntegraContasReceber: the MVINTEG rows of the titles, when integration is on with PARAINT.ImpReceber.
void PIntegraContasReceber(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                           const DocumentoReceber &doc);
// PGravaParcelasPDV: the order's PARCPEDC row, when receivables were accepted.
void PGravaParcelasPDV(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                       cadastros::TCondicaoPagamento condicao, bool receberInformado);

// The tab's checks and writers on the closing service. The state and `tab` must outlive the closing.
void PRegistraReceber(ServicoEncerramento &servico, const shell::Sessao &sessao,
                      const EstadoEncerramento &estado, std::function<CondicaoReceberTab()> tab,
                      std::function<bool()> tipoVendaAVista);

} // namespace pdv
