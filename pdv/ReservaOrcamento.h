#pragma once

#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Sessao.h"

#include <QString>

// What a counter order does to the quote and the reservation it came from, inside the save's or the
// cancellation's transaction: the imported reservation is taken by the order, the quote's own
// reservation is released and the quote marked; cancelling the order undoes both.
namespace pdv {

// The imported reservation is the order's: RESERVASC.CODPEDIDO the order, its items BAIXADO "S". One
// another order already took is refused (kMsgReservaJaImportada), so a reservation feeds one sale only.
void PVinculaReservaPedido(const db::EscopoTransacao &escopo, const QString &codReserva,
                           const QString &codPedido);

// A reservation code no RESERVASC row holds, from G_CODRESERVA (eight digits).
QString FNovoCodigoReserva(db::Conexao &conexao);

// PExcluiReservaOrc: every reservation of the branch made for the quote, its items first.
void PExcluiReservaOrc(const db::EscopoTransacao &escopo, const QString &codEmpresa, const QString &codOrc);

// PMarcaOrcamento: ORCCABE.CODIGOFEED of the quote (blank clears it), with an "A" integration row
// "OrcCabe" keyed CodEmpresa;CodOrc when integration and PARAINT.IMPPDVNAOFISCAL apply.
void PMarcaOrcamento(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                     const QString &codEmpresaOrc, const QString &codOrc, const QString &codigoFeed);

// PRestauraReserva: with PARATLM.BAIXAESTGRVPDV "S", a quote asking for a reservation (GERARESERVA
// "S") gets it back under a new code, one item per quote item at its unit price, not taken. With
// PARAFAT.VALIDARESTOQUEPDV "S" the branch's available stock must cover each item, or the
// cancellation stops: "Não há estoque para o produto …". The code comes from a generator, so two
// stations restoring at once never take the same one.
void PRestauraReserva(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                      const QString &codEmpresaOrc, const QString &codOrc);

// The common tail of a save for the order's quote and reservation: the imported reservation taken on
// inclusion; an order of a quote releases the quote's reservation (by F12, with
// PARATLM.BAIXAESTGRVPDV "S", or by the F11 that bills at once) and marks the quote with
// PARACAD.CODIGOFEED1.
struct FechoOrcamento
{
    bool inclusao = false;
    bool porF12 = false;
    bool faturaNaGravacao = false;
    bool baixaNaGravacao = false;
};
void PConcluiOrcamentoReserva(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                              const PedidoBalcao &pedido, const QString &codPedido,
                              const FechoOrcamento &fecho);

} // namespace pdv
