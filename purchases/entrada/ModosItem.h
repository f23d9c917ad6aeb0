#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/nucleo/Recusa.h"

// The items page's mode buttons and the clearing of the item, as steps over the model.
namespace compras {

// PLimpaItens: the item's fields emptied, its ST fields outside the invoice at 0 and disabled,
// "ST Fora NF" unticked and disabled, the special grade's label hidden, the ICMS fields shown.
void PLimpaItens(EntradaProdutos &e);

// Inclusão of items: refused ("Informar primeiro os dados do cabeçalho.", on the header page)
// until the header's invoice number and supplier are filled; then the item mode is set and applied.
ResultadoOpcaoEntrada BtIncItensClick(EntradaProdutos &e);
// Alteração and Exclusão of items: `itensDaEntrada` is whether this entry (branch, invoice, supplier)
// holds items; none refuses and goes back to idle. Alteração is refused on a consignment operation.
ResultadoOpcaoEntrada BtAltItensClick(EntradaProdutos &e, const OperacaoEntrada &operacao,
                                      bool itensDaEntrada);
ResultadoOpcaoEntrada BtExcItensClick(EntradaProdutos &e, bool itensDaEntrada);

} // namespace compras
