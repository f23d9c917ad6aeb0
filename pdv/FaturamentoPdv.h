#pragma once

#include "shell/db/EscopoTransacao.h"

#include "registers/CondicaoPagamento.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What follows the writing of a counter order inside the save's transaction: the quick billing of
// F11 (closing record, receivables, cash entries, the order marked billed), the station's shift
// stamp and the check of what the closing record says was paid.
namespace pdv {

// A failure whose text is the whole message: the save shows it without its prefix
// (MensagemErroPronta).
class ErroMensagemPronta : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// F11's quick billing of an order without a payment term.
inline const QString kMsgFaturamentoSemPrazo = QStringLiteral(
    "O pedido não tem condição de pagamento.\rInforme a condição de pagamento para o faturamento rápido.");

// The settings the save and its billing read, once per save.
struct ParametrosFaturamentoPdv
{
    bool faturarNoF11 = false;     // PARAFAT.FATURARPDVNOF11
    bool naoInsereFrete = false;   // PARAFAT.NAOINSEREFRETE
    bool aceitarRepetidos = false; // PARAFAT.ACEITARPRODUTOSREPETIDOS
    QString tpDocPdvn;             // PARAFAT.TPDOCPDVN
    QString liquidarDocAVistaRec;  // PARACAD.LIQUIDARDOCAVISTAREC: "2", else "S"
    bool checaTotaisFinal = false; // PARACAD.CHECATOTAISFINALPDV "S" (the column may be missing)
    Decimal valorMinimoParcela;    // PARAMPDV.VALORMINIMOPARCELA of the branch; 0 when unreadable
    bool varianteCaixa = false;    // installation variant VarianteFaturamentoAutomaticoCaixa
    bool integraReceber = false;   // integration on and PARAINT.IMPRECEBER "S"
};
inline const QString kVarianteFaturamentoAutomaticoCaixa =
    QStringLiteral("VarianteFaturamentoAutomaticoCaixa");
ParametrosFaturamentoPdv FCarregaParametrosFaturamento(db::Conexao &conexao, const shell::Sessao &sessao);

// The agreement of a closing record (CONVENIO, MATRICULA, CONVENIADO).
struct ConvenioEncerramento
{
    QString convenio, matricula, conveniado;
};

// One ENCEFAT row (the closing record of an order).
struct EncerramentoPdv
{
    QString codEmpresa, tipoPedido, codPedido, codCliente, codVendedor, codPrazo, observacao;
    QDate dtMovimento;
    Decimal vlrCheque, vlrChPredatado, vlrConvenio, vlrDinheiro, vlrReceber, vlrCartao, vlrTroco, vlrDesconto,
        vlrAcrescimo, vlrFinanc, vlrFinLiq;
    // Written by the sale closing only; the quick billing leaves the columns as they are.
    std::optional<ConvenioEncerramento> convenio;
};
// The one closing record writer, of the quick billing and of the sale closing: the order's row
// (branch, type, number) is rewritten when there is one, else inserted. The columns other programs
// add (card and TEF data, the shift stamp) are left as they are.
void PGravaEnceFat(const db::EscopoTransacao &escopo, const EncerramentoPdv &e);

// An instalment typed at the end of the order (the screen's instalment matrix).
struct ParcelaDigitada
{
    QDate vencimento;
    Decimal valor;
};

// The receivables condition of a counter order, as the quick billing and the closing's receivables
// fill it: no link, the working branch, the order with its operation and seller, the history
// `historico` + the order as shown + " do dia " + the working date, issued on `dataReceber` (the
// working date when invalid), and without a term the instalments with a date and a value.
struct CondicaoPedidoPdv
{
    QString tipoDocto, codCliente, codPrazo, contaCxa, codOper, codVendedor;
    QString codPedido;      // 8 digits
    QString codPedidoCampo; // the order number as shown
    QString historico;      // the history's opening words
    QDate dataReceber;
    Decimal valor;
    std::vector<ParcelaDigitada> parcelas;
};
cadastros::TCondicaoPagamento FCondicaoPedidoPdv(const shell::Sessao &sessao, const CondicaoPedidoPdv &d);

// The order as the quick billing sees it once written.
struct FaturamentoAutomatico
{
    QString codPedido;      // 8 digits
    QString codPedidoCampo; // the order number field as the screen shows it
    QString codCliente;     // the name panel's client field
    QString nomeCliente;
    QString codVendedor, codPrazo, codOper;
    QDate dataPedido;     // the order-date field; invalid when blank
    QDate dataReceber;    // FDataReceber: the receivables' issue date
    Decimal totalPedido;  // the order total now
    Decimal totalInicial; // the order total noted when the save began (TotalGeralAnterior)
    Decimal descontoTroca;
    bool consumoProprio = false; // FCPFVendIgualCli: the seller buys for himself
    std::vector<ParcelaDigitada> parcelas;
    // The answers to the walk-in client's question and to PGeraCxa's of an operation that asks.
    shell::Respostas respostas;
};

// PFaturamentoAutomatico: the closing record, the receivables of a term sale, the cash entries of
// a cash sale, PEDIDOC billed. Refuses an empty payment term (it would bill the total on credit with
// nothing to collect it). Throws ErroMensagemPronta for the minimum instalment, shell::ErroPergunta
// for a question not yet answered, else ErroNegocio "Erro ao tentar realizar o faturamento
// automático:\r" + reason; the caller rolls back.
void PFaturamentoAutomatico(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                            const ParametrosFaturamentoPdv &p, const FaturamentoAutomatico &f);

// FValidaParcelaMinima: empty when every instalment reaches PARAMPDV.VALORMINIMOPARCELA (an
// instalment due on the issue date is skipped under LiquidarDocAVistaRec "2"), else the message.
QString FValidaParcelaMinima(db::Conexao &conexao, const shell::Sessao &sessao,
                             const ParametrosFaturamentoPdv &p, const FaturamentoAutomatico &f);

// PIntegraReceber: one MVINTEG row per MOVIREC and per DOCUREC row of the document.
void PIntegraReceber(const db::EscopoTransacao &escopo, const QString &codEmpresa, const QString &numDocOrig);

// The open shift a sale is made in (CodTurnoAtual, ControleTurnoAtual).
struct TurnoPdv
{
    QString controle, turno;
};
// PGravaDadosPosto: the shift stamp of one order or closing record ("PEDIDOC" or "ENCEFAT").
void PGravaDadosPosto(const db::EscopoTransacao &escopo, const QString &tabela, const QString &codEmpresa,
                      const QString &codPedido, const QString &tipoPedido, const TurnoPdv &turno);
// PGravaEnceFat with the shift stamp of the record and of its order (PGravaDadosPosto of both), in
// one round trip: the sale closing writes it while the other counters wait on its order number.
// With `faturaEm`, the order is marked billed on that date in the same round trip.
void PGravaEnceFatComPosto(const db::EscopoTransacao &escopo, const EncerramentoPdv &e, const TurnoPdv &turno,
                           const std::optional<QDate> &faturaEm = std::nullopt);

// What PChecaGravacao compares: the paid total of the closing record against the order's.
struct TotaisGravados
{
    Decimal pago, esperado;
};
// Empty when the two are at most 0.10 apart, else the message.
QString FConfereTotaisGravados(const TotaisGravados &t, bool aceitarRepetidos);
// The order as the checks after the writes read it back, with its closing record and the cheques
// and receivables written for it, in one query: they run one after the other, under the sale's
// locks, with nothing written between.
struct GravadoPedido
{
    bool existe = false;
    QString codCliente, tipoPedido, codPedido, codPedidoTroca;
    Decimal totalPedido, frete, descontoTroca, descCredito;
    db::Valor descPercTroca;
    bool comEncerramento = false;
    Decimal vlrCheque, vlrChPreDatado, vlrConvenio, vlrDinheiro, vlrReceber, vlrCartao, vlrFinanc, vlrTroco;
    // PRETERC by the order's origin; DOCUREC by it and the order's client.
    Decimal chequesGravados, receberGravado;
};
class LidosGravacao
{
public:
    const GravadoPedido &le(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                            const QString &codPedido);

private:
    std::optional<std::pair<QString, GravadoPedido>> m_lido;
};

// PChecaGravacao (the closing's PConfereTotalPago): reads the order and its closing record back and
// throws ErroNegocio when one is missing or the totals do not match. `ajustePago` is added to what
// was paid (the sale closing's deposit less its surcharge). With `lidos`, what it reads is shared
// with the checks after it.
void PChecaGravacao(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                    const ParametrosFaturamentoPdv &p, const QString &codPedido,
                    const QString &codPedidoCampo, const Decimal &taxaAumento, const Decimal &ajustePago = {},
                    LidosGravacao *lidos = nullptr);

} // namespace pdv
