#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// The checks of the entry's header fields, one per field, as plain functions over the model. Each
// answers a refusal naming the field to focus (empty: accepted); a disabled field is accepted. The
// form runs a field's check when the field is left with Enter; the header check before saving runs
// them all. What a check reads besides the fields comes in as an argument.
namespace compras {

// A negative amount of an enabled field: "Valor inválido. Não é permitido valor negativo para o campo "
// + nome + "." (cleared).
shell::Recusa FValidaValorNaoNegativo(const EntradaProdutos &e, const QString &campo, const QString &nome);

shell::Recusa NumeroNfExit2(EntradaProdutos &e);
// Non-negative and below 100.
shell::Recusa DescPercExit2(EntradaProdutos &e);
// "C", "F" or blank; in Inclusão and Alteração the freight due date follows the type.
shell::Recusa CifFobExit2(EntradaProdutos &e);
// The freight due date: completed (`hoje`, the session's AnoBase), a date, not before the issue date;
// blank only while PARANF.PermiteVenctoFreteEmBranco is "S".
shell::Recusa VencFreteConhExit2(EntradaProdutos &e, bool permiteEmBranco, const QDate &hoje);

// What the invoice total's check reads: whether the payables are generated at the end (PARANF
// GeraReceberBaseCfop and PARAFAT GeraContasPagarFinal both "S") and the origin document's total.
struct ContextoTotalNf
{
    bool contasPagarNoFinal = false;
    std::optional<Decimal> totalOrigem; // set when the origin document is enabled
};
// Above zero; not above the origin document; with a blank payment term and the check run by "&Ok",
// the instalment plan must match the total within 0.02, the charges outside the invoice counted or not.
shell::Recusa TotalNfExit2(EntradaProdutos &e, const ContextoTotalNf &c, bool peloOk);

// The issue date: a date, the first instalment not before it, not after the entry date.
shell::Recusa Dt_EmissaoExit2(EntradaProdutos &e, const QDate &hoje);
// The entry date: a date, not before the issue date, inside the branch's open fiscal-book period
// (both ends inclusive) unless the operation keeps no books (GERALIVROS "2").
shell::Recusa Dt_EntradaExit2(EntradaProdutos &e, const QDate &hoje);

// The header's CFOPs (characters 1-4 and 6-9 of CCFOP and CCFOP2) against the supplier's and the
// branch's states; codes beginning with 8 or 9 are not checked.
shell::Recusa FValidaCFOPPorEstado(EntradaProdutos &e, const QString &ufFornecedor, const QString &ufFilial);

// The freight bill's ICMS rate: not negative, not above 100; IcmConhec = round2(base × rate / 100).
shell::Recusa FValidaAliqIcmConhec(EntradaProdutos &e);

// "REF. NF \"n\" EMITIDA EM date - name".
QString FTextoHistoricoPagar(const QString &numeroNf, const QString &dtEmissao,
                             const QString &nomeFornecedor);

// A numeric cost centre is padded to 7 characters; any other text stays.
QString FCentroCustoPreenchido(const QString &codigo);

// The operation: blank refused, zero-padded to 3 and one of the list's; an operation that receives no
// purchase order while PARAFAT.OBRIGATORIOOCENTPROD is "S" is refused. Sets the CFOPs (NOP, NOP2), the
// order and remark fields and the payables branch and document type as the operation says.
// `peloOk`: run by the header check on "&Ok", the CFOPs keyed stay.
shell::Recusa CodOperExit2(EntradaProdutos &e, bool ocObrigatoria, bool peloOk = false);

// The supplier: a text above 6 characters looked up as CNPJ or CPF; padded to 6, registered, active
// (outside Consulta), a valid document and, for companies, a valid state registration; in Inclusão
// (Alteração when the field is disabled) the CFOP-by-state rule against the branch's state. Blank is
// accepted (the search opens). Keeps the supplier's client code and, in Inclusão, its cash account.
shell::Recusa CodFornecExit2(db::Conexao &conexao, EntradaProdutos &e, bool peloOk = false);

// The payment term: padded to 3 and registered ("Prazo não encontrado."); a filled term drops the plan.
shell::Recusa CodPrazoExit2(db::Conexao &conexao, EntradaProdutos &e);

// The carrier: padded to 4 and registered; for FOB freight it needs its supplier; a carrier without a
// state is accepted with a warning; its document and, for companies, its state registration must check.
// Accepted: the plate enabled. Blank is accepted (the search opens).
shell::Recusa CodTransptExit2(db::Conexao &conexao, EntradaProdutos &e);

// The payables branch: disabled and blank takes the current branch; padded to 2 and in FILIAIS.
shell::Recusa CodEmpresaExit2(db::Conexao &conexao, EntradaProdutos &e);
// The payables document type: blank passes; otherwise registered (TIPODOC).
shell::Recusa TipoDoctoExit2(db::Conexao &conexao, EntradaProdutos &e);
// The cost centre: blank refused only while PARAPAG.INFCENTROCUSTO is "S"; a numeric code padded to 7;
// registered in CENTROCUSTO.
shell::Recusa CentroCustoExit2(db::Conexao &conexao, EntradaProdutos &e);

// The invoice model: blank refused, padded to 2, registered in MODELOSNF (else cleared).
shell::Recusa ModeloNFExit2(db::Conexao &conexao, EntradaProdutos &e);

// The purchase order of the entry (NumeroOc padded to 6): registered, open, with products for the
// branch, confirmed where PARACMP.CONFERENCIAOC is 1 (the number kept in Alteração, cleared in Inclusão).
shell::Recusa FValidaNumeroOC(db::Conexao &conexao, EntradaProdutos &e);
// Whether a refusal of the purchase order abandons the entry: an order of serial products imported whole
// cannot be received, so the form cancels the entry, whether the order was checked by "&Ok" or by NumeroOc
// left with Enter.
bool FRecusaAbandonaEntrada(const shell::Recusa &r);

// The amounts of the invoice and of the freight: not negative; rates not above 100; the freight not above
// the invoice total, the freight's ICMS base not above the freight, the freight bill's base not above
// its freight.
shell::Recusa FValidaValoresFrete(EntradaProdutos &e);
// The plate: 7 characters when filled; required while PARANF.OBRIGAINFORMARPLACA is "S".
shell::Recusa PlacaVeiculoExit2(EntradaProdutos &e, bool obrigatoria);
// The freight bill's issue date: filled (when the bill has a number), a date, not before the invoice.
shell::Recusa Dt_ConhecFreteExit2(EntradaProdutos &e, const QDate &hoje);
// What the whole header asks of its freight bill once each field passed: a bill number needs carrier and
// date (outside Exclusão); a blank freight type becomes "C" (and drops the due date); FOB needs a freight
// value and, unless blank is allowed, a due date; with a purchase order, FOB needs the bill's number; an
// operation with books and a bill freight needs a carrier.
shell::Recusa FValidaConhecimento(EntradaProdutos &e, bool vencimentoEmBranco);

// The header check before saving: the checks in their fixed order (with those of ChecagensCabecalho.h: the
// stored header, the freight bill's fields, the ST, the cash period), the first refusal ends it; the
// warnings of the checks passed ride on the answer. Builds a blank payables history and makes a blank
// freight type "C".
shell::Recusa FValidaCabecalho(db::Conexao &conexao, EntradaProdutos &e, const QDate &hoje);
// What "&Ok" of Exclusão checks before the deletion: serials moved on, batches consumed.
shell::Recusa FValidaExclusaoEntrada(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
