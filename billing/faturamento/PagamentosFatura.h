#pragma once

#include "billing/faturamento/CargaAbertura.h"
#include "billing/faturamento/ValidacaoFatura.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// What the client pays an invoice with besides the receivables: money, up to five post-dated cheques
// and an agreement; the cash account of the cash rows. The field checks of the invoicing form, the
// checks OK runs on them before the transaction, and the two writers the transaction runs: the
// cheques (PRETERC) and the cash rows (MOVIMEN), both inside the caller's transaction.
namespace faturamento {

inline const QString kMsgValorChequeZero =
    QStringLiteral("Valor do cheque não pode ser igual ou inferior a zero.");
inline const QString kMsgChequeEmBranco = QStringLiteral("Cheque não pode ficar em branco.");
inline const QString kMsgChequeJaInformado = QStringLiteral("Cheque já informado.");
inline const QString kMsgChequeOutraVenda = QStringLiteral("Este cheque já foi informado para outra venda.");
inline const QString kMsgDataEntradaMenor =
    QStringLiteral("Data de entrada não pode ser menor que a data de movimento.");
inline const QString kMsgDataEntradaChequeExigida =
    QStringLiteral("A data de entrada do cheque tem que ser informada.");
inline const QString kMsgConvenioEmBranco = QStringLiteral("O Código do convênio não pode ficar em branco!");
inline const QString kMsgConvenioNaoCadastrado = QStringLiteral("Código do convênio não cadastrado!");
inline const QString kMsgContaCaixaAnalitica = QStringLiteral("Conta caixa deve ser analítica!");
inline const QString kMsgContaCaixaEmBranco = QStringLiteral("Conta caixa não pode ficar em branco!");
inline const QString kMsgCarteiraNaoExistente =
    QStringLiteral("Carteira não existente no cadastro. Favor infomar uma carteira correta.");
inline const QString kMsgBancoNaoExistente =
    QStringLiteral("Banco não existente no cadastro. Favor informar um banco correto.");
inline const QString kPerguntaGerarCaixa = QStringLiteral("Deseja gerar caixa?");
inline const QString kMsgPrazoNaoInformado =
    QStringLiteral("Prazo não informado, é necessário informar as parcelas!");
inline const QString kMsgPagoInferior = QStringLiteral("O total a ser pago é inferior ao total da nota!");
inline const QString kMsgPagoInferiorImportado = QStringLiteral(
    "O total a ser pago é inferior ao total da nota!\rAs formas de pagamento definidas na nota "
    "diferem\rdas que foram definidas no documento importado.");
inline const QString kMsgConvenioSuperior = QStringLiteral(
    "O valor pago com convênio não pode ser superior ao total da nota menos as deduções. Valor "
    "máximo para pagamento com convênio: R$ %1");
inline const QString kPerguntaPagamentosSuperior = QStringLiteral(
    "O total das formas de pagamento está superior ao total líquido da nota fiscal.\rDeseja continuar?");
inline const QString kMsgSemContaCaixaVenda =
    QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi informada.\rVá em "
                   "\"Cadastros\\Parâmetros\\Locais\", na "
                   "aba gerais, \rno campo \"Para vendas a vista, se gerar caixa, usar a conta\",\re "
                   "configure a conta caixa "
                   "corretamente.");

// One post-dated cheque as typed: the date edit's text ("  /  /    " untouched), its value, its number.
struct ChequePreDatado
{
    QString data = QStringLiteral("  /  /    ");
    Decimal valor{};
    QString numero{};
};

// The tab "Dados dos Cheques Pré-Datados": five cheques of one drawer's account.
struct ChequesFatura
{
    std::array<ChequePreDatado, 5> cheques{};
    QString sacado, codBanco, codAgen, conta;
    bool abaVisivel = false; // shown while the cheque total, last left with Enter, was above 0
    Decimal soma() const;    // the values, each rounded to 2 places
};

// A field handler's answer: the refusal (or none), the text written back, and whether the focus moves
// on to the comments (or the volumes when that page is hidden) instead of the next field.
struct ResultadoCampoPagamento
{
    shell::Recusa recusa{};
    QString texto{};
    bool avancaFoco = false;
    bool ok() const { return recusa.aceita(); }
};

// VlrCheque1Exit..VlrCheque5Exit (n from 1): a dated cheque needs a value above 0.
shell::Recusa FValidaValorCheque(const ChequesFatura &c, int n);
// NumCheque1Exit..NumCheque5Exit: filled when it has a value, not repeated on the form nor already stored
// (PRETERC of the branch and the account).
ResultadoCampoPagamento FVerificaNumeroCheque(db::Conexao &conexao, const QString &codEmpresa,
                                              const ChequesFatura &c, int n);
// FDt_Entrada1Exit..FDt_Entrada5Exit: the deposit date of cheque n completed and checked; a later cheque's
// date may stay empty once the earlier ones cover the cheque total. A disabled field is accepted.
ResultadoCampoPagamento FDt_EntradaExit(const ChequesFatura &c, int n, const Decimal &vlrCheque,
                                        bool habilitado, const QDate &dataMovimento, const QDate &hoje,
                                        int anoBase);
// CodigoExit2: the agreement code zero-padded to 4 and registered (CARTCON); empty only while the focus is on
// the agreement list.
ResultadoCampoPagamento CodigoExit2(const QString &codigo, bool habilitado, bool focoNaLista,
                                    const CodigosDescricoes &convenios);
// ContaCxaExit2: an analytic account of the form's list; empty or disabled passes.
shell::Recusa ContaCxaExit2(const QString &contaCxa, bool habilitado, const CodigosDescricoes &contas);
// CarteiraExit2 and BancoExit2 on the combo's text (its first 3 or 4 characters are the code).
shell::Recusa CarteiraExit2(db::Conexao &conexao, const QString &texto, bool habilitado);
shell::Recusa BancoExit2(db::Conexao &conexao, const QString &texto, bool habilitado);

// What the checks of OK read of the form.
struct EntradaPagamentos
{
    Decimal vlrDinheiro, vlrCheque, vlrConvenio;
    bool dinheiroHabilitado = false, chequeHabilitado = false, convenioHabilitado = false;
    QString codigoConvenio;
    ChequesFatura cheques{};
    QString contaCxa;
    bool contaCxaHabilitada = false;
    CodigosDescricoes contasCaixa{};
    QString intCxa;       // CDOPERC.IntCxa
    bool geraRec = false; // CDOPERC.GeraRec "S"
    QString codPrazo;     // the order's payment term
    bool notaComplemento = false;
    Decimal primeiraParcela; // value of the first typed instalment
    Decimal totalParcelas;   // what the typed instalments receive
    Decimal valorNotaFiscal;
    Decimal retencoes; // withheld PIS/COFINS/CSLL and income tax estimated at the opening
    Decimal iss;       // the estimated ISS, deducted when the client withholds it
    bool clienteRetemIss = false;
    bool importadoDoPdv = false; // imported from a counter order (type "55")
    QDate dataMovimento, hoje;
    int anoBase = 0;
};

// The answers the form gives to the questions the checks ask, passed back on the next run.
struct RespostasPagamentos
{
    std::optional<bool> gerarCaixa{};       // "Deseja gerar caixa?"
    std::optional<bool> continuaSuperior{}; // "O total das formas de pagamento está superior..."
};

struct ConferenciaPagamentos
{
    shell::Recusa recusa{};
    QString pergunta{}; // a Yes/No to ask; its answer goes in RespostasPagamentos and the check runs again
    bool limpaContaCxa = false; // "No" to "Deseja gerar caixa?": the cash account is cleared
    bool aceita() const { return recusa.aceita() && pergunta.isEmpty(); }
};

// The net value the payments are held against: the invoice less its withholdings (and the ISS when the
// client withholds it), rounded to 2 places.
Decimal FValorLiquidoPagamentos(const EntradaPagamentos &e);

// The checks of OK, each at its step of the invoicing (each may also be run alone):
// the cash account field;
shell::Recusa FConfereContaCaixaCampo(const EntradaPagamentos &e);
// (no payment field below 0 and the cheques' sum are FValoresNaoNegativos and FConfereSomaCheques of
// ValidacaoFatura, on the payment fields as these give them:)
ValoresNaoNegativos FValoresPagamento(const EntradaPagamentos &e);
SomaCheques FSomaCheques(const EntradaPagamentos &e);
// the cash account the operation asks for (CDOPERC.IntCxa);
ConferenciaPagamentos FConfereContaCaixaOperacao(const EntradaPagamentos &e, const RespostasPagamentos &r);
// a sale that makes receivables without a term nor anything paid needs instalments;
shell::Recusa FConfereParcelasExigidas(const EntradaPagamentos &e);
// without a term: what is paid covers the net value, the agreement does not exceed it, and paying more is
// confirmed;
ConferenciaPagamentos FConfereTotaisPagamento(const EntradaPagamentos &e, const RespostasPagamentos &r);
// every dated or valued cheque's date.
shell::Recusa FConfereDatasCheques(const EntradaPagamentos &e);

// The cheques of an invoicing: one PRETERC row per numbered cheque, in the caller's transaction. A
// cheque another workstation stored meanwhile refuses the run with kMsgChequeOutraVenda.
struct EntradaChequesFatura
{
    QString codEmpresa, codCliente, codPedido;
    QString dtEmissao; // "dd/mm/yyyy"
    ChequesFatura cheques{};
};
void PGravaChequesPreDatados(db::Conexao &conexao, const shell::Sessao &sessao,
                             const EntradaChequesFatura &e);

// The settings the cash rows read.
struct ParametrosCaixaFatura
{
    QString ctaCxaVdVista;        // PARAFAT.CtaCxaVdVista
    bool pedirContaCxa = false;   // PARAFAT.PEDIRCONTACXAF9PDV "S"
    QString codEmpCxaNF;          // PARAFAT.CodEmpCxaNF
    QString liquidarDocAVistaRec; // PARACAD.LiquidarDocAVistaRec
};
ParametrosCaixaFatura FCarregaParametrosCaixaFatura(db::Conexao &conexao);

struct EntradaCaixaFatura
{
    QString codEmpresa, codPedido;
    QString dtEmissao; // "dd/mm/yyyy"
    QString numNotaFiscal;
    bool imprimir = false; // an invoice was issued
    QString intCxa;
    bool gerarLivroCaixaHabilitado = false, gerarLivroCaixaMarcado = false;
    bool geraRec = false;
    QString codPrazo;
    Decimal valorNotaFiscal;
    Decimal retencoes; // withheld PIS/COFINS/CSLL of the invoicing
    Decimal iss;       // ISS of the last invoice
    bool clienteRetemIss = false;
    Decimal vlrDinheiro;
    bool dinheiroHabilitado = false;
    QString contaCxa;
    ParametrosCaixaFatura parametros{};
};

// FValorReceberLiquidado: ValorDocto - ValorDesc of the order's titles stored liquidated (Situacao "2").
Decimal FValorReceberLiquidado(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig);

// PGeraCaixaFatura: the cash part of the receivables and the money received as MOVIMEN credit rows. A
// row whose branch has no initial cash balance (SALDOST) is left out with the warning why, once, and
// the invoicing goes on without it; a blank cash account fails it.
struct ResultadoCaixaFatura
{
    int gravados = 0; // MOVIMEN rows written
    std::vector<shell::Aviso> avisos;
};
ResultadoCaixaFatura PGeraCaixaFatura(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const EntradaCaixaFatura &e);

} // namespace faturamento
