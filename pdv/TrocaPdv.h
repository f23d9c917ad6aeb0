#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/MatrizTroca.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace produtos {
struct Produto;
}

// The goods exchange the order on the screen carries until it is written: the sale the goods came
// from and the items brought back, with its value and share of the order total.
namespace pdv {

// PTotalizaTroca: the value from the header and its share of TotalGeral (0 when the total is 0).
void PTotalizaTroca(EstadoTroca &troca, const Decimal &totalGeral);

// PCarregaTroca: the stored exchange order of a loaded sale into the exchange data; a sale without
// one leaves no exchange. An exchange order of more items than the data holds is refused whole.
shell::Recusa PCarregaTroca(EstadoTroca &troca, const TrocaPedido &armazenada, const Decimal &totalGeral);

// PExcluiMvGeralTroca: every exchange entry ("09") of the document under the client removed
// through the order's ledger write; the rows are copied first, as each removal changes them.
void PExcluiMvGeralTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                         const PedidoBalcao &pedido, const QString &codEmpresa, const QString &codCliente,
                         const QString &documento);

// Where a line's ledger row lands: the product's CODPRODBAIXA product with the quantity converted by
// FATORCONVBAIXA (multiplied for MULTDIVBAIXA "M", divided for "D"), else the product itself. Sale
// exits and exchange entries alike; a missing factor or mode names no substitute.
struct EstoqueMovido
{
    QString codProd;
    Decimal quantidade;
};
EstoqueMovido FEstoqueMovido(const produtos::Produto *produto, const QString &codProd,
                             const Decimal &quantidade);

// KitsTroca: the components a returned kit gives back to stock, those it was sold with in the
// original sale (PEDIDOIKIT, per kit unit), else its standard composition; nothing for a product that
// is no kit.
std::optional<KitPedido> FKitDevolvido(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &codPedidoOriginal, const QString &codProd);

// PConfereEstoqueVenda / PConfereEstoqueTroca, only under PARAFAT.CHECAGRVESTPDV "S": the stored
// items of the order checked against what the ledger holds for it, the sale's ("55") and the
// exchange's ("09") on the product and quantity their rows were written to (FEstoqueMovido); with
// PARAFAT.CONTROLESERIE "S" the serials of serial products too. A product's grades are checked
// together, as one sum; kits, which move only their components, are not checked. Throws the
// ledger's mismatch: the caller rolls back.
void PConfereEstoqueVenda(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente);
void PConfereEstoqueTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente);

// What PGravaTroca takes from the order screen besides the exchange data.
struct DadosGravacaoTroca
{
    QString codPedidoVenda; // the sale just written
    QString codCliente, codPrazo, codVendedor, codTVenda;
    QDate dataVenPos, dataEntrega; // invalid: left empty
    QStringList observacoes;       // the order's three lines
    Decimal totalGeral;
    FontesNumeracao numeracao;
    PedidoANumerar aNumerar; // a quote's exchange number when it has one
    TurnoPdv turno;
};

// What the order on the screen gives PGravaTroca once its sale `numeroVenda` is written: the header
// fields, the delivery date when its row is shown, the order's total and the branch's numbering.
DadosGravacaoTroca FDadosGravacaoTroca(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const PedidoBalcao &pedido, const QString &numeroVenda,
                                       const TurnoPdv &turno, bool dataEntregaVisivel);

inline const QString MensagemFalhaTroca = QStringLiteral("Não conformidade durante a gravação da troca:\r");

// PGravaTroca, inside the caller's transaction: the exchange order ("55", operation PARAFAT.TPOPTROCA,
// linked to the sale and to the original order) with one item per product and grade, its "09"
// stock entries when the sale is billed, the exchange value as the sale's discount, and the
// exchange order totalled. Saving the sale again rewrites the same exchange order. Any failure,
// the sale row not found included, is thrown behind MensagemFalhaTroca and "\rCancele o pedido e
// refaça-o."; the caller rolls back. Answers the exchange order's number.
QString PGravaTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                    const PedidoBalcao &pedido, EstadoTroca &troca, const DadosGravacaoTroca &dados);

} // namespace pdv
