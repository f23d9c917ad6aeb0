#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// An entry saved whole, its header and every item in one unit of work, as the imports of a purchase order
// or of a supplier's NF-e save it: a failure, or a workstation that stops halfway, leaves neither the
// header nor any item.
namespace compras {

// One item as an import hands it over: its grades with their quantities ("0000" without grades), the
// price, discount, unit and tax type of the invoice, the conversion factor and its operation.
struct ItemImportado
{
    QString codProd;
    std::vector<std::pair<QString, Decimal>> grades;
    Decimal preco, desconto;
    QString unidEnt, tipoFisc;
    Decimal fator;
    QString operacaoFator;
    // Further item fields as the item page holds them (the taxes of an imported NF-e), set before the save;
    // a check box by "S" or "N".
    std::vector<std::pair<QString, QString>> campos = {};
    // The "Substituição Tributária" tick of an item of a purchase order.
    bool substrib = false;
};

// The header on screen (PGravaNota) and the items (PGravaItens each, their grades locked first, all in one
// order); "Não foi possível gravar a nota fiscal.\rMotivo:\r" + the reason on a failure.
shell::Recusa FGravaEntradaComItens(db::Conexao &conexao, EntradaProdutos &e,
                                    const std::vector<ItemImportado> &itens,
                                    const PortasGravacao &portas = portasGravacao());
// The same where the items are worked out inside the unit, after the header is written (an order's
// balances read under its lock, so a second workstation reads what the first left); a failure, the items'
// own refusals included, reads `falha` + the reason.
shell::Recusa FGravaEntradaComItens(db::Conexao &conexao, EntradaProdutos &e,
                                    const std::function<std::vector<ItemImportado>()> &itens,
                                    const QString &falha, const PortasGravacao &portas = portasGravacao());

} // namespace compras
