#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"

#include <QString>

#include <vector>

// The drop-down lists beside the entry's coded fields: each list (a "Mostra…" control) names the code
// field it fills and the rows it offers (code, description), in the order the clerk sees them.
namespace compras {

struct ItemListaEntrada
{
    QString codigo, descricao;
};

// The list controls and the code field of each: MostraOperacao CodOper, MostraPrazo CodPrazo,
// MostraContaCxa ContaCxa, MostraTipoDocto TipoDocto, MostraEmpresa CodEmpresa, MostraCentroCusto
// CentroCusto, MostraTipoFrete CifFob, MostraSitFrete SitFreteConhec. (The item's tax type has its own
// list on the items page.)
const std::vector<std::pair<QString, QString>> &listasEntrada();
// The code field of a list; empty when the name is none.
QString FCampoDaLista(const QString &lista);

// The lists of "Dados do Conhecimento" (the purchase-order import's freight bill), each with its code field
// and the header's list whose rows it offers: MostraTipoFreteOC CifFobOC, MostraSitFreteOc SitFreteConhecOC,
// MostraContaCxaOC ContaCxaOC, MostraCentroCustoOC CentroCustoOC.
struct ListaConhecimentoOC
{
    QString lista, campo, listaEntrada;
};
const std::vector<ListaConhecimentoOC> &listasConhecimentoOC();

// The rows of a list: the entry's operations as loaded, the registers' terms, document types and
// branches, the cash accounts (PMontaSqlPContas: every account of 7 characters when
// PARANF.CONTASDEBCREDENTPROD is "S", else the debit ones), the cost centres, and the fixed freight
// type ("C" "CIF", "F" "FOB") and freight tax situation ("3" "Outras", "2" "Isento").
std::vector<ItemListaEntrada> FItensListaEntrada(db::Conexao &conexao, const EntradaProdutos &e,
                                                 const QString &lista);

} // namespace compras
