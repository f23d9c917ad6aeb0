#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// What the entry shows after a save: the buttons once the header is saved, the return to the items'
// consultation, and stepping through the entry's items.
namespace compras {

// PPreparaBtInclItens: the header saved, the items' buttons offered.
void PPreparaBtInclItens(EntradaProdutos &e);
// PVoltaConsItens: the item of `codProd` (the entry's first when empty) consulted. An entry without
// items, not in consultation, starts the items' Inclusão instead (its result is what the form applies).
ResultadoOpcaoEntrada PVoltaConsItens(db::Conexao &conexao, EntradaProdutos &e, const QString &codProd);
// What "&Ok" of the header leaves once the save committed: Exclusão idle; Inclusão and Alteração on the
// items page with the header read-only, the first item consulted or the items' Inclusão started.
ResultadoOpcaoEntrada PDepoisDeGravarCabecalho(db::Conexao &conexao, EntradaProdutos &e);

// PageEntProdChange's refusals: the page `nova` is refused while the other one has work not finished (an
// item being keyed, a header not saved) or before the header exists; the model goes back to the page it
// came from with the focus on its Ok. Accepted: the form goes on showing the page.
shell::Recusa PageEntProdChange(db::Conexao &conexao, EntradaProdutos &e, PaginaEntrada nova);

// BtProximoItensClick / BtAnteriorItensClick: the entry's next (or previous) product shown, wrapping past
// the last (first) one; true when the form beeps (it wrapped, or the entry has a single product).
bool FNavegaItens(db::Conexao &conexao, EntradaProdutos &e, bool proximo);

// BtProximoClick / BtAnteriorClick: the branch's next (or previous) entry, by entry date, supplier and
// number, shown in consultation; past the last (first) one it wraps with a beep (`bipa`). A branch without
// entries is refused with its code and the options go idle.
struct NavegacaoEntrada
{
    shell::Recusa recusa{};
    bool bipa = false;
};
NavegacaoEntrada FNavegaEntradas(db::Conexao &conexao, EntradaProdutos &e, bool proximo);

} // namespace compras
