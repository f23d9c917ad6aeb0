#pragma once

#include "billing/faturamento/DiarioFatura.h"
#include "billing/faturamento/LinhasNota.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

// The serial numbers of invoiced items (read for their printed lines and descriptions, moved for the
// serials reserved for the order) and the cost prices an entry invoice leaves on its products. The
// writers run inside the invoicing's transaction.
namespace faturamento {

// The movement type of an invoiced item's serials: "06" for an entry (type "A") or a sale return,
// else the invoiced sale's "51".
QString FTipoMovSeriesNota(const QString &tpOperacao, bool devVenda);

// PAbreSeriesItem: the serials of the order's movements of that type for the product, or, when it has
// none, those of the order it was imported from.
QStringList FSeriesDoItem(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                          const QString &codPedido, const QString &codProd);

// What FRetSeries looks at besides the item.
struct ContextoSeries
{
    QString codEmpresa, codPedido, tpOperacao;
    bool devVenda = false;
    bool imprimeSeries = false; // the layout row "Número de Séries" selected
    bool controleSerie = false; // PARAFAT.ControleSerie "S"
};
// FRetSeries: the item's serials joined by " / "; empty when the layout does not print them.
QString FRetSeries(db::Conexao &conexao, const ContextoSeries &contexto, const QString &codProd);

// PBaixaSeriesReservadas: a sale movement ("51", the order as its document, the client as its agent,
// the movement date, the item's price, the serial's next movement number) for each serial reserved
// for the order in the session's branch. The reservations themselves stay as they are.
void PBaixaSeriesReservadas(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codPedido,
                            const QString &codCliente);

// PGravaSeriesDescricao: the serial text after the item's description in PRDNCAD. The description the
// item already has (its free text, or its three lines) is kept in front, and the row's other columns
// stay; without a row the product's description goes in front. The lines take 50 characters each.
void PGravaSeriesDescricao(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codProd, const QString &texto);

// PGravaCusto: each entry of the invoice's cost array gets its cost price in the branch's COMPPROD
// (a row made when missing), dated by the movement date; a later line of the same product and grade
// wins. An entry whose cost would divide by zero is left out. With `diario`, the cost and date a row
// held before are journalled under that order, so cancelling the invoicing puts them back.
void PGravaCusto(db::Conexao &conexao, const shell::Sessao &sessao, const CustosNota &custos,
                 const Decimal &frete, const Decimal &outrasDespesas, const Decimal &seguro,
                 const Decimal &valorImportacao, const Decimal &totalIpi,
                 const std::optional<PedidoDiario> &diario = std::nullopt);

} // namespace faturamento
