#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// The header's option buttons of the purchase entry (Alteração, Exclusão, Consulta, Lista, Pesquisa,
// Cancelar of both tabs) and the search of entries by period, over the model. What they refuse is
// returned; the model is back in idle whenever the branch has no entry.
namespace compras {

// The entries of the branch, by supplier name and number (the branch bound).
db::Resultado FListaEntradas(db::Conexao &conexao, const QString &codEmpresa);

// BtAltClick, BtExcClick, BtConsClick, BtListaClick, BtPesqClick.
ResultadoOpcaoEntrada BtAltClick(EntradaProdutos &e, db::Conexao &conexao);
ResultadoOpcaoEntrada BtExcClick(EntradaProdutos &e, db::Conexao &conexao);
ResultadoOpcaoEntrada BtConsClick(EntradaProdutos &e, db::Conexao &conexao);
ResultadoOpcaoEntrada BtListaClick(EntradaProdutos &e, db::Conexao &conexao);
ResultadoOpcaoEntrada BtPesqClick(EntradaProdutos &e);
// BtCancelarClick of either tab: refused (the form stays as it is) while a stored item's CFOP is none of
// the header's; otherwise idle.
shell::Recusa BtCancelarClick(EntradaProdutos &e, db::Conexao &conexao);
// FConfereCFOPItens: the stored items whose CFOP the header does not carry, listed in the refusal.
shell::Recusa FConfereCFOPItens(const EntradaProdutos &e, db::Conexao &conexao);
// Esc in the list of entries found: the buttons and fields back, idle.
void PVoltaDaPesquisa(EntradaProdutos &e);

// "Pesquisa de Entradas" (TFPesqEntProd): a period of entry (or issue) dates and, optionally, a supplier.
struct FiltroPesquisaEntradas
{
    QString codFornece, dataIni, dataFim; // dates "dd/mm/yyyy"
    bool porEmissao = false;              // "Data de Emissão"
};
// CodForneceExit2: a code typed is padded to 6 and must be registered ("Fornecedor não cadastrado!",
// the code cleared); its name is returned. An empty code passes (every supplier).
struct ResultadoFornecedorPesquisa : shell::Recusa
{
    QString codFornece, nome;
};
ResultadoFornecedorPesquisa CodForneceExit2(db::Conexao &conexao, const QString &codigo);
// BtOkClick: the dates filled and in order, the supplier registered, then the branch's entries of the
// period; none found is refused with the search's message (the dialog stays open).
struct ResultadoPesquisaEntradas : shell::Recusa
{
    db::Resultado entradas;
};
ResultadoPesquisaEntradas FPesquisaEntradas(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const FiltroPesquisaEntradas &filtro);
// Entries found: the form shows them in its list (mode "P").
void PMostraEntradasPesquisadas(EntradaProdutos &e, db::Resultado entradas);

} // namespace compras
