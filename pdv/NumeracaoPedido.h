#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <cstdint>

// The number a counter order (type "55") gets when its header is appended.
namespace pdv {

// Which source numbers the orders of a branch, from its parameters.
struct FontesNumeracao
{
    bool numerarAuto = false;          // PARAFAT.NUMERARPDVAUTO "S"
    bool numeroIgualOrcamento = false; // PARAFAT.NUMPDVIGUALORC "S": the order takes its quote's number
    bool usaGerador = false;           // PARACAD.USARGENPDV "S": G_CODPEDIDO_PDV instead of NPDV
    bool importaPedidoEcf = false;     // PARAMECF.IMPORTAPEDIDO "S": the pre-sale generator of the branch
};

FontesNumeracao FCarregaFontesNumeracao(db::Conexao &conexao, const QString &filial);

// What the order being appended brings to its numbering.
struct PedidoANumerar
{
    bool deOrcamento = false;    // the order comes from an imported quote
    bool trocaOrcamento = false; // the exchange order of a quote
    QString orcVendaTroca;       // that quote's ORCCABE.ORCVENDATROCA
    QString numeroDigitado;      // the order-number field
};

// The number of the order being appended (NumeroPedidoGerado), inside the caller's transaction.
// The NPDV row and the generator skip numbers the branch's type "55" orders already use; a typed
// number and the quote's number are taken as they are. A lock conflict on the NPDV row (its holder
// committed) reads it again and skips again, up to `tentativas` times; then, or at once when the
// lock wait runs out, it throws ErroNegocio. A crossed wait (deadlock) is thrown as it came, for the
// caller's unit to run again.
std::int64_t PedidoCBeforeInsert(db::Conexao &conexao, const QString &filial, const FontesNumeracao &fontes,
                                 const PedidoANumerar &pedido, int tentativas = 200);

// The branch's NPDV row, created when missing with its highest type "55" order (0 without one),
// in a transaction of its own: called with one open it throws db::ErroUso.
void PGaranteNPDV(db::Conexao &conexao, const QString &filial);

} // namespace pdv
