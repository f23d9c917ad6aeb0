#pragma once

#include "billing/regras/AjusteCstPedido.h"
#include "billing/regras/CalculosPedido.h"
#include "billing/regras/RegrasItem.h"
#include "shell/db/EscopoTransacao.h"

#include <optional>

namespace db {
class Conexao;
}

// What the order computations read of the database.
namespace faturamento {

// The branch's cash period (PERICXA); none when the branch has none.
std::optional<PeriodoCaixa> FPeriodoCaixa(db::Conexao &conexao, const QString &codEmpresa);
// FDataNoPeriodoCaixa on the branch's period.
bool FDataNoPeriodoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QDate &data);

// What the entries (TIPOMOV below "50") of a lot still hold: QUANTIDADE - QTDEBAIXADA summed.
Decimal FSaldoLote(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                   const QString &codLote);
struct LoteDigitado
{
    QString codEmpresa, codProd, codLote;
};
// FLotesSuficientes over the lots typed for an item.
bool FLotesSuficientes(db::Conexao &conexao, const std::vector<LoteDigitado> &lotes,
                       const Decimal &quantidade);

// FQtdeEstoqueBaixado: with PARATLM.BAIXAESTOQUENFAUTO "S", what the order already took from stock
// for the product: its MVGERAL row of the order's movement ("06" for an entry by own document or a
// sale return, "51" otherwise), under grade "0000" when the product has no grades or keeps one row
// (GRADE 0 or below, or 2); 0 otherwise.
Decimal FQtdeEstoqueBaixado(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QString &codProd, const QString &codGrade, int gradeProduto,
                            bool entradaOuDevolucao);

// PAtualizaStatusImportado, inside the deletion's transaction: the counter order (type "55") an
// order was brought in from gets STATUSPEDIDO "06" back while it has delivery control, none otherwise.
void PAtualizaStatusImportado(const db::EscopoTransacao &escopo, const QString &codEmpresaImportado,
                              const QString &tipoPedidoImportado, const QString &codPedidoImportado);

// The order's items as the total by CFOP reads them.
std::vector<ItemTotal> FItensTotalPedido(db::Conexao &conexao, const ChavePedidoEntrada &pedido);

} // namespace faturamento
