#pragma once

#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// Lots of the counter order's lot-controlled products: the allocation kept in memory while the
// order is keyed (MvLotesTmp, earliest expiry first) and the order's MVLOTES and LOTEMOVBAIXA rows
// written, rewritten and deleted at its save.
namespace pdv {

// The keys the rows made while keying carry; they never reach the database.
inline const QString kTipoMovLoteTmp = QStringLiteral("99");
inline const QString kDocumentoLoteTmp = QStringLiteral("99999999");

// PPreencheLote: the product's total quantity on the order allocated to the lots of `filial` with a
// balance, earliest expiry first (equal expiries by lot code, lots without one last); the product's
// rows of mvLotesTmp are replaced by this allocation. Returns the quantity no lot covered.
Decimal PPreencheLote(db::Conexao &conexao, const QString &filial, PedidoBalcao &pedido,
                      const QString &codProd, const QString &codFornec);

// Who the order's lot rows name: the client's supplier code for MVLOTES.CODFORNEC and the client for
// LOTEMOVBAIXA.CODCLIENTE.
struct DestinoLotes
{
    QString codEmpresa, tipoMov = kTipoPedidoPdv, codPedido;
    QString codFornec, codCliente;
    QDate dataPedido;
    bool gravaBaixa = false; // PARATLM.BaixaEstGrvPDV "S" or quick invoicing
};

// PDeletaLotes: the product's MVLOTES and LOTEMOVBAIXA rows of the order.
void PDeletaLotes(const db::EscopoTransacao &escopo, const DestinoLotes &destino, const QString &codProd);
// PGravaLotes: the product's allocated lots written to MVLOTES (and LOTEMOVBAIXA with gravaBaixa).
void PGravaLotes(const db::EscopoTransacao &escopo, const DestinoLotes &destino, const PedidoBalcao &pedido,
                 const QString &codProd);
// PExcluiLotesRemovidos: products of the order as loaded that no line holds any more lose their rows.
void PExcluiLotesRemovidos(const db::EscopoTransacao &escopo, const DestinoLotes &destino,
                           const PedidoBalcao &pedido);
// PGravaLotesAlterados: with lots changed in the lot dialog, every lot row of the order is written
// again from lotesModTmp for the products still on a line.
void PGravaLotesAlterados(const db::EscopoTransacao &escopo, const DestinoLotes &destino,
                          const PedidoBalcao &pedido);

// The order's lots at its save, inside the save's transaction. Under PARAFAT.CONTROLELOTE and
// BAIXARLOTENAVENDA "S", each lot-controlled product is allocated again over its total and written
// (every one when billing at the save, else the new or changed non-services); then removed products
// lose their rows and the lots changed by hand are written again. Lots that cannot cover a product
// refuse the save, naming the product and what is missing.
struct LotesDaGravacao
{
    QString filial, numero, cliente;
    QDate dataPedido;
    bool faturaNaGravacao = false; // F11 billing at the save: every item, lots taken at once
    bool baixaNaGravacao = false;  // PARATLM.BAIXAESTGRVPDV "S": lots taken at once
};
void PGravaMovLotes(const db::EscopoTransacao &escopo, const PedidoBalcao &pedido,
                    const LotesDaGravacao &gravacao);

} // namespace pdv
