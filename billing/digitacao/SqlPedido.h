#pragma once

#include "pdv/ImportaReserva.h"

#include "shell/db/Conexao.h"

#include <QString>

#include <optional>

// The entry's readings of the order and invoice tables: each statement is built line by line from
// the arguments given (an empty one leaves its condition out, the first condition after "WHERE ",
// the others after "AND "), every value bound. Run with `roda`; "found" is a non-empty result.
namespace faturamento {

using ConsultaMontada = pdv::ConsultaMontada;

// The order type of the entry's orders.
inline const QString kTipoPedidoNF = QStringLiteral("51");

// FMontaSqlPedidoC: the order headers of the branch (zero-padded to 2), type and number (to 8).
ConsultaMontada FMontaSqlPedidoC(const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codPedido);

// FMontaSqlPedidoI: the order items by branch, type, number, client, product, grade and the product
// they are grouped under.
ConsultaMontada FMontaSqlPedidoI(const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codPedido, const QString &codCliente = {},
                                 const QString &codProd = {}, const QString &codGrade = {},
                                 const QString &codProdAgrupado = {});

// FMontaSqlNfSaidC / FMontaSqlNfSaidI: one invoice's header and items (branch "ZZ" reads none: an empty
// set to append to).
ConsultaMontada FMontaSqlNfSaidC(const QString &codEmpresa, const QString &numNf, const QString &serie);
ConsultaMontada FMontaSqlNfSaidI(const QString &codEmpresa, const QString &numNf, const QString &serie,
                                 const QString &codProd = {}, const QString &codGrade = {});

// FMontaSqlBaixaNf: the components (BAIXANF) of an order's kit, with the product's description and kind.
ConsultaMontada FMontaSqlBaixaNf(const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codPedido, const QString &codKit);

// PMontaSqlCompProd: the branch's stock row (COMPPROD) of a product and grade.
ConsultaMontada PMontaSqlCompProd(const QString &codEmpresa, const QString &codProd, const QString &codGrade);

// The invoice an order was issued as: the NFSAIDC row of its branch, type and number that is not
// cancelled (CANCELADO "S"); none when the order was never invoiced or its invoices were cancelled.
struct NotaDoPedido
{
    QString numNf;
    QString serie;
};
std::optional<NotaDoPedido> FNotaDoPedido(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &tipoPedido, const QString &codPedido);

} // namespace faturamento
