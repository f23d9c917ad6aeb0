#pragma once

#include "billing/digitacao/SqlPedido.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The order's items as the invoices are written from them, in one of three readings: one row per
// item; the items of a grouping product (CodProdAgrupado) as one row of that product; the grades of
// each product as one row of grade "0000". Each row carries what the invoice item writer reads.
namespace faturamento {

struct ItemPedidoNota
{
    QString codEmpresa, tipoPedido, codPedido, codCliente, codProd, codGrade;
    Decimal quantidade, precoUnit, descontoVlr;
    Decimal aliqIpi, aliqIcm, aliqIss, baseIcm, qtdeUnidPadrao;
    QString codTribut, unidadeSaida, mensagemTrib, cfop, codCsosn;
    Decimal totalRateado, vlrBaseIcmsSt, vlrIcmsSt;
    QString codProdAgrupado;
    // The grouped reading's mark of a group row: the grouping product; empty for any other row.
    QString codAgrup;
    bool grupo() const { return !codAgrup.trimmed().isEmpty(); }
};

// The row as read (any of the readings; a column the reading lacks reads 0 or empty).
ItemPedidoNota FItemPedidoNota(const db::Linha &l);

// The plain reading (the entry's FMontaSqlPedidoI), by product and grade.
std::vector<ItemPedidoNota> FItensPedidoNota(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &tipoPedido, const QString &codPedido);

// PMontaSqlPedidoAgrupado's statement: the items of a grouping product summed into one row of that
// product (the price their quantity-weighted net price, TotalRateado and the ST values summed), the
// others as they are with their price net of their discount.
ConsultaMontada FMontaSqlPedidoAgrupado(const QString &codEmpresa, const QString &tipoPedido,
                                        const QString &codPedido);
std::vector<ItemPedidoNota> PMontaSqlPedidoAgrupado(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &tipoPedido, const QString &codPedido);

// FMontaSqlPedidoIAgrup's statement: each product's grades as one row of grade "0000" (an empty
// argument leaves its condition out). Quantities that add up to 0 give the plain average of the
// prices instead of a division by zero.
ConsultaMontada FMontaSqlPedidoIAgrup(const QString &codEmpresa, const QString &tipoPedido,
                                      const QString &codPedido, const QString &codCliente = {},
                                      const QString &codProd = {}, const QString &codGrade = {});
std::vector<ItemPedidoNota> FItensGradesAgrupadas(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &tipoPedido, const QString &codPedido);

// The services layout's two readings: the goods and the services (PRODUTO.TipoProd "S") of the items,
// each in the order given; an item whose product is not registered is goods.
struct ItensPorTipo
{
    std::vector<ItemPedidoNota> produtos, servicos;
};
ItensPorTipo FSeparaItensServico(db::Conexao &conexao, const std::vector<ItemPedidoNota> &itens);

} // namespace faturamento
