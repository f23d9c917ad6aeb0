#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The IPI of an order item: the rate and the amount derived from each other over the item's total
// (price × quantity). Pure: the form passes the fields and shows what comes back.
namespace faturamento {

// The rate and amount the fields take; a refusal names the field to focus (cleared for the rate).
struct ResultadoIpi : shell::Recusa
{
    Decimal aliqIpi, valorIpi;
};

// PCalculaValorIPI: the rate 0..100 gives the amount; another rate is refused and cleared.
ResultadoIpi PCalculaValorIPI(const Decimal &precoNf, const Decimal &quantidade, const Decimal &aliqIpi);
// PCalculaAliquotaIPI: an amount between 0 and the item's total gives the rate (any amount while
// price or quantity is not above 0); another is refused and replaced by the rate's amount.
ResultadoIpi PCalculaAliquotaIPI(const Decimal &precoNf, const Decimal &quantidade, const Decimal &aliqIpi,
                                 const Decimal &valorIpi);

// Whether the product's IPI applies: a sale (order type "2"), other exits ("B") of a purchase
// return, or any operation that charges IPI.
bool FIpiDoProdutoAplica(const QString &tipoPedido, bool devCmp, bool ipiOperacao);

// PCarregaIPIItem: the product's rate, else its amount per unit times the quantity; in option "A"
// only the amount is recomputed from the rate the item has.
struct IpiItemProduto
{
    shell::ModoTela opcaoItem = shell::ModoTela::Inclusao;
    Decimal aliqProduto, valorProduto; // PRODUTO.ALIQIPI, VALORIPI per unit
    Decimal precoNf, quantidade;
    Decimal aliqIpi, valorIpi; // what the item's fields hold
};
ResultadoIpi PCarregaIPIItem(const IpiItemProduto &item);

} // namespace faturamento
