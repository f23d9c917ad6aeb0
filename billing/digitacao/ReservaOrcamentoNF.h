#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// What an order of the entry does to the quote it came from: the quote's stock reservation released
// (by the import and by "&Faturar"), given back when the order is deleted, whether the quote was paid
// at the cash desk, and the header discount's limit measured against the order's source.
namespace faturamento {

class DigitacaoPedido;

// FExisteReservaOrc: RESERVASC has a reservation of this branch, seller, quote and client.
bool FExisteReservaOrc(db::Conexao &conexao, const QString &codEmpresa, const QString &codVendedor,
                       const QString &codOrc, const QString &codCliente);

// PExcluiReservaOrc: every reservation of the branch's quote, its items first, inside the caller's
// transaction; a blank quote releases nothing.
void PExcluiReservaOrc(db::Conexao &conexao, const QString &codEmpresa, const QString &codOrc);

// PGravaReservaOrcamento (PRecriaReservaOrc), inside the deletion's transaction: unless
// PARATLM.BAIXAESTGRVPDV is "S", the quote of the order (type "51") that asks for a reservation
// (GERARESERVA "S") and has none of its branch, seller and client gets one back: one RESERVASI row per
// product and grade (a later one replaces the quantity and price of an earlier one), kits expanded into
// their components at the PARAORC.PRECOKIT price and component quantity × item quantity, other items
// at PRECOUNIT - DESCONTOVLR. The code comes from the generator, so two stations never share one.
void PGravaReservaOrcamento(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                            const QString &codPedido, const QString &codCliente);

// FOrcamentoNoCaixa / FOrcamentoPagoNoCaixa: CAIXAORC holds rows of the quote.
bool FOrcamentoNoCaixa(db::Conexao &conexao, const QString &codOrc, const QString &codEmpresa);
inline bool FOrcamentoPagoNoCaixa(db::Conexao &conexao, const QString &codOrc, const QString &codEmpresa)
{
    return FOrcamentoNoCaixa(conexao, codOrc, codEmpresa);
}

// One item as the discount limit weighs it.
struct ItemDesconto
{
    QString codProd;
    Decimal quantidade, precoUnit, descontoVlr, aliqIpi;
};
// The limit's arithmetic: `valorPedido` is the order after the item discounts with IPI, the header
// discount in percent and value; refused naming the first item whose share passes `percMax`. An item
// worth nothing is left out (its share would divide by zero).
shell::Recusa FLimiteDesconto(const std::vector<ItemDesconto> &itens, const Decimal &valorPedido,
                              const Decimal &descontoPerc, const Decimal &descontoVlr,
                              const Decimal &percMax);

// FValidaDescontoMaximo over the loaded order: accepted when the header discounts are those of the
// counter order or quote it came from (FDescontoIgualOrigem), else FLimiteDesconto.
shell::Recusa FValidaDescontoMaximo(DigitacaoPedido &e, const Decimal &percMax);

inline const QString kMsgDescontoAcimaMaximo =
    QStringLiteral("O percentual de desconto informado para o produto ");
inline const QString kMsgErroExclusaoReserva =
    QStringLiteral("Ocorreu o seguinte erro durante a exclusão da reserva :\r");

} // namespace faturamento
