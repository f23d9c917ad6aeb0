#pragma once

#include "purchases/entrada/EntradaProdutos.h"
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

} // namespace compras
