#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/GravacaoItem.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// Deleting a whole entry or one of its items: everything the entry posted is undone (stock and cost item by
// item, serials, payables with their apportionment and cash, accounting, ST rows, the return's credits, the
// transfer's mark) in one unit of work, refused while any of it went further. The confirmation and the
// cost-return question are asked before the unit starts.
namespace compras {

inline const QString kMsgSerieBloqueadaNota =
    QStringLiteral("NF não pode ser excluída, pois tem produtos com séries bloqueadas.");
inline const QString kMsgSerieBloqueadaItem =
    QStringLiteral("Produto não pode ser excluído, pois tem séries bloqueadas.");
inline const QString kPerguntaExclusaoNota = QStringLiteral("Confirma exclusão desta NF?");
inline const QString kPerguntaExclusaoItem = QStringLiteral("Confirma exclusão do item?");
// The item's question while the serial dialog holds serials of the product not saved yet.
QString FPerguntaExclusaoItemSemSeries(const QString &codProd);
inline const QString kMsgErroExclusaoItem = QStringLiteral("Erro na exclusão do item.\rMotivo: ");
inline const QString kMsgPagarLiquidado = QStringLiteral(
    "NF não pode ser alterada/excluída, pois seu documento foi total ou parcialmente liquidado."
    "Estorne as liquidações referentes ao documento desta NF e tente novamente.");
inline const QString kMsgDevolucaoLiquidada = QStringLiteral(
    "Esta devolução não poderá ser excluída e ou alterada, pois seu documento de origem foi total "
    "ou parcialmente liquidado.Estorne as liquidações referentes ao documento de origem desta "
    "devolução e tente novamente.");
inline const QString kMsgItemDevolvido =
    QStringLiteral("Existe uma nota fiscal de devolução para este produto, o mesmo não podera ser excluido.");
inline const QString kMsgVinculosNaoInstalados =
    QStringLiteral("A liberação da nota de transferência não está instalada; nada foi excluído.");

// FSerieBloqueada: with serial control on, a current serial of this supplier's entry (of the product when
// given) is blocked, reserved or was moved out. Another supplier's invoice of the same number does not count.
bool FSerieBloqueada(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd);

// The cost-return question of a deletion (PARACAD.RETCUSTOANTNF 2): the product's for one item, the
// plural one for a whole entry; the answer is yes without asking under 1, no under any other value.
QString FPerguntaRetornoCusto(const QString &codProd);
bool FRetornaCusto(db::Conexao &conexao, const shell::Respostas &respostas, const QString &codProd);

// PExcluiNota's postings (after its refusals and the confirmation), inside the caller's unit.
void PExcluiNota(db::Conexao &conexao, EntradaProdutos &e, EstadoGravacaoItem &estado,
                 const PortasGravacao &portas);

// "&Ok" in Exclusão of the header: the refusals in their order (a liquidated return or payable, a blocked
// serial, returned goods), "Confirma exclusão desta NF?" and the cost question through `r.respostas`, the
// manager's release, then PExcluiNota in one unit; afterwards idle.
shell::Recusa FExcluiEntrada(db::Conexao &conexao, EntradaProdutos &e, const RespostasGravacao &r,
                             const PortasGravacao &portas = portasGravacao());

// PExcluiItem: the product shown on the items page, every grade, in one unit; the header back to
// Alteração, unfinalised, its ST apportioned again. Refusals: a blocked serial, a product a return order
// holds; a failure reads "Erro na exclusão do item.\rMotivo: " + the reason.
shell::Recusa PExcluiItem(db::Conexao &conexao, EntradaProdutos &e, const RespostasGravacao &r,
                          const PortasGravacao &portas = portasGravacao());

} // namespace compras
