#pragma once

#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include <QString>

// What a counter order gets once its header and items are written, inside the save's transaction:
// its totals from the items (the database's PTOTALIZA_PEDIDOCI) and its complement row (the
// professional with the commission and the bonus points).
namespace pdv {

// PTOTALIZA_PEDIDOCI for the order: each item's TOTALITEM and the order's TOTALPEDIDO. Its failure
// is thrown; the save rolls back.
void PTotalizaPedidoCI(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                       const QString &tipoPedido, const QString &codPedido, const QString &codCliente);

// PGravaCOMPPEDIDOC: COMPPEDIDOC of the order (branch, "55", the number as given, padded to 8) with
// the professional and its commission (PROFISSIONAL.COMISSAO; none for a blank code), the client and
// the bonus points (each item's whole quantity times PRODUTODETALHE.PONTOBONUS of its product).
// The row is found and written under the same stored key, inserted when missing and updated
// otherwise; DATAVALIDADE stays as it is.
void PGravaCOMPPEDIDOC(const db::EscopoTransacao &escopo, const QString &codEmpresa, const QString &codPedido,
                       const QString &codCliente, const QString &codProfissional);

// FTextoProdutoNaoCadastrado: the PRDNCAD lines (and the free description where the table has one) of
// a product typed without a register, joined by CR LF; empty without a row.
QString FTextoProdutoNaoCadastrado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                   const QString &codProd, const QString &codPedido);

// FValidaReceituario: with PARAFAT.CONTROLERECEITUARIO "S" (controleReceituario), false when an item
// whose product needs a prescription record has no number for its product and grade.
bool FValidaReceituario(db::Conexao &conexao, bool controleReceituario, const PedidoBalcao &pedido);
inline const QString kMsgSemReceituario =
    QStringLiteral("Existem produtos que requerem receituário e o mesmo não foi informado.\rO pedido não "
                   "poderá ser faturado.");

} // namespace pdv
