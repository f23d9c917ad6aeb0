#pragma once

#include "billing/faturamento/DiarioFatura.h"
#include "billing/parcelas/ParcelasRec.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The receivable titles of an invoiced order of the entry (type "51"), written by the payment-condition
// model (registers' TCondicaoPagamentoDAO) inside the invoicing's transaction: one set per invoice,
// one per order, or one without invoice, the agreement's own set, the removal of the receivables of
// the order this one was imported from, the typed instalments kept in PARCPEDC, the integration rows
// and the document counter. What a writer overwrites or deletes is kept in the invoicing's journal.
namespace faturamento {

// The settings the receivables read, loaded once per invoicing.
struct ParametrosReceber
{
    bool umReceberPorNota = false;                // PARAFAT.UmReceberPorNota "S"
    bool descFinancNF = false;                    // PARAFAT.DescFinancNF "S"
    QString tipoNumRec;                           // PARAFAT.TipoNumRec
    bool geraReceberBaseCfop = false;             // PARANF.GERARECEBERBASECFOP "S"
    bool geraRecDtEntrega = false;                // PARATLM.GeraRecDtEntrega "S"
    bool impReceber = false;                      // PARAINT.ImpReceber "S"
    bool impVenctoNfSemCR = false;                // PARATLM.ImpVenctoNfSemCR "S"
    QString serieSintegraD = QStringLiteral("D"); // FILIAIS.SerieSintegraD of the branch, "D" when blank
};
ParametrosReceber FCarregaParametrosReceber(db::Conexao &conexao, const shell::Sessao &sessao);

// What the invoicing hands the receivables of one run.
struct EntradaReceberFatura
{
    QString codEmpresa; // the current branch
    QString codPedido;  // the invoicing's order number (NumOrdem)
    QString codCliente, codPrazo, codOper, codVendedor;
    QString codMoeda = QStringLiteral("01");
    QString contaCxa, codCart, codBanco; // the portfolio's 3 and the bank's 4 first characters
    int codProj = 0;
    QString numOrd;   // the run's operation number
    QString codDocto; // "TT/NNNNNNNN": document type, "/", document number
    QDate dtEmissao, dataEntrega;
    bool geraRec = false;            // CDOPERC.GeraRec "S"
    bool imprimir = false;           // the invoice is printed ("Imprimir")
    bool receberDaDevolucao = false; // a sales return already produced receivables or credits
    Decimal vlrCheque;
    Decimal valorNotaFiscal, vlrRetPisCofins, irrf, iss;
    bool clienteRetemIss = false; // CLIENTE.RetemIss "S"
    Decimal valorPermuta, vlrConvenio, descRec;
    QString codigoConvenio;    // the agreement (CARTCON.CODIGO)
    bool serieD = false;       // the series radio on its second item
    ParcelasDaFatura parcelas; // typed, for an order without payment term
    ParametrosReceber parametros;
};

// One invoice of the run.
struct NotaReceber
{
    QString numNF, serie, numOrd;
    Decimal totalNF, iss, irrf, vlrRetPisCofins;
    ParcelasDaFatura parcelas; // this invoice's own typed instalments
};

enum class CaminhoReceber
{
    Nenhum,
    PorNota,   // one set per invoice (UmReceberPorNota, no cheque)
    PorPedido, // one set after the last invoice
    SemNota,   // the order confirmed without invoice
};
CaminhoReceber FCaminhoReceber(const EntradaReceberFatura &entrada);

// The cash and term totals of the last set written (for NFSAIDC.TotalAVista/TotalAPrazo).
struct ResultadoReceber
{
    bool gerou = false;
    Decimal totalAVista, totalAPrazo;
    QString codDocto; // the document number the titles took (per order and without invoice)
};

// One run of the payment-condition model.
struct ConjuntoReceber
{
    QString codDocto, tipoDocto, codCliente, codPrazo;
    Decimal valor, valorDesc, valorEntrada;
    bool convenio = false;
    const ParcelasInformadas *parcelas = nullptr; // when the condition has no payment term
    QString numOrd;
};
ResultadoReceber FGeraContasReceber(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const EntradaReceberFatura &entrada, const ConjuntoReceber &conjunto);

// The typed instalments of an order split into several invoices, divided among them: each invoice's
// share of the typed total in proportion to its total, spread over the same due dates in proportion
// to each instalment, in cents, the last invoice and the last instalment taking what rounding left;
// so each invoice's set adds up to its share and the shares to the typed total.
std::vector<ParcelasDaFatura> FParcelasPorNota(const ParcelasDaFatura &digitadas,
                                               const std::vector<Decimal> &totaisNotas);

// The three paths; each writes nothing unless FCaminhoReceber names it.
ResultadoReceber PGeraReceberNota(db::Conexao &conexao, const shell::Sessao &sessao,
                                  const EntradaReceberFatura &entrada, const NotaReceber &nota);
// `ultimaNota`: the invoice whose totals take the sets'.
ResultadoReceber PGeraReceberPedido(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const EntradaReceberFatura &entrada,
                                    const std::optional<NotaReceber> &ultimaNota);
ResultadoReceber PGeraReceberSemNota(db::Conexao &conexao, const shell::Sessao &sessao,
                                     const EntradaReceberFatura &entrada);

// Deletes the receivables of the order this one was imported from (each title and its movements
// kept in the journal first). An open title goes; a liquidated one only when it is a cash title stored
// liquidated (due on its issue date, PARACAD.LiquidarDocAVistaRec "S"); any other refuses the run.
void PExcluiReceberImportado(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                             const QString &tipoPedido, const QString &codPedido);
// The items whose CFOP makes no receivables keep their quantity in QTAUXRECPORCFOP, QUANTIDADE 0.
void PSeparaItensSemReceber(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                            const QString &codPedido);
// Net value plus IPI of those items, of the order (QTAUXRECPORCFOP when QUANTIDADE is 0) or of an
// invoice.
Decimal FValorSemReceberPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                               const QString &codPedido);
Decimal FValorSemReceberNF(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                           const QString &serie);
// The integration rows of the order's titles and their movements (integration on, PARAINT.ImpReceber).
void PIntegraReceber(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                     const QString &numDocOrig, bool impReceber);
// The typed instalments in PARCPEDC, only when the order has no row there and the first has a value;
// true when it wrote the row.
bool PGravaParcFinal(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                     const ParcelasInformadas &parcelas);
bool FExisteReceberNumOrd(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                          const QString &numOrd, const QString &codCliente);

// The typed instalments an imported order without payment term starts from: its origin's PARCPEDC
// row (the branch, the origin's type and number, or the service order's under the origin's branch);
// none when the order was not imported, has a term, or the origin kept none.
std::optional<ParcelasDaFatura> FCarregaParcelasImportado(db::Conexao &conexao, const QString &codEmpresa,
                                                          const QString &codPedido);
// The rows "&Inf. Parcelas" opens the dialog with: the quote's six when PARAORC.PrazoPrioridadeParcAvulsa
// names the quote's own term, else the invoice's typed ones.
ParcelasInformadas FParcelasDoDialogo(db::Conexao &conexao, const QString &codEmpresaOrc,
                                      const QString &codOrc, const ParcelasInformadas &digitadas);

// The due dates the printed invoice shows where no receivable is stored (PARATLM.ImpVenctoNfSemCR "S"),
// from the order's term or its typed instalments over the invoice total; nothing is written. Empty
// when the setting is off or there is neither a term nor a first typed instalment.
std::vector<shell::Parcela> FVencimentosSemReceber(db::Conexao &conexao, const shell::Sessao &sessao,
                                                   const EntradaReceberFatura &entrada);

// After the commit, under VarianteRenomeiaDocumentosNF: the order's cash documents ("AV" and the
// order number) of the branch and client re-keyed to "NF" and the invoice number, in a transaction
// of its own. Answers the error text for the form to show, empty when it went well (or did nothing).
QString PRenumeraDocumentosNF(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                              const QString &codCliente, const QString &codPedido, const QString &numNF);

} // namespace faturamento
