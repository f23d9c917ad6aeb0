#pragma once

#include "billing/entryrules/CalculosPedido.h"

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

} // namespace faturamento
