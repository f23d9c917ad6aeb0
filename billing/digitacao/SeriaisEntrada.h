#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "stock/DevEntSeriais.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Serial numbers of the order/NF entry's items (CONTSER), in the current branch. A sale reserves the
// serials chosen for an item (the movement itself comes with invoicing); an entry by the entry's own
// document (operation type "A") or a sale return records them at once as entry movements "06" of
// the order. Goods taken from the client in exchange (CTPERMU) came in with serial movements "07".
// The writers run inside the caller's transaction (the item save, the deletions) and never end it.
namespace faturamento {

// The serials chosen for the item being edited (SeriaisSel); none: not open.
using SeriaisEscolhidos = std::optional<std::vector<estoque::SerialGarantia>>;

enum class TipoItemSerial
{
    Nenhum, // no serials: serial control off, an operation that does not move stock, a plain product
    Venda,  // reserved for the order
    Entrada // type "A" or a sale return: "06" movements of the order
};

// What the serial routines know of the item and its order.
struct ItemSerial
{
    QString codEmpresa, codPedido, codProd;
    QString codCliente;       // the order's client, the agent of its "06" movements
    QString codFornecCliente; // the client's supplier (the agent the entry counts)
    QString codPedidoDevol;   // the returned order of a sale return
    QString tpOperacao;       // CDOPERC.TPOPERACAO
    bool devVenda = false;
    bool controleSerie = false; // PARAFAT.CONTROLESERIE "S"
    TipoItemSerial tipo = TipoItemSerial::Nenhum;
    Decimal quantidade, precoNf;
    QDate dataMov; // the movement date chosen at login
};

// The item's kind by the settings, the operation and the product.
TipoItemSerial FTipoItemSerial(bool controleSerie, bool atualEst, bool produtoControlaSerie,
                               const QString &tpOperacao, bool devVenda);

// FSerialDevolucaoValido: a serial coming back is not at another entry, blocked or reserved, and a
// sale return takes only what left with the returned order; type "A" never takes one that left.
shell::Recusa FSerialDevolucaoValido(db::Conexao &conexao, const ItemSerial &item, const QString &serial);
// FConfereSeriaisDevolucao: the serials already recorded and those chosen, then their count.
shell::Recusa FConfereSeriaisDevolucao(db::Conexao &conexao, const ItemSerial &item,
                                       const SeriaisEscolhidos &escolhidos);
// FConfereSeriaisReservados: no more serials than the quantity, each still available to the order.
shell::Recusa FConfereSeriaisReservados(db::Conexao &conexao, const ItemSerial &item,
                                        const SeriaisEscolhidos &escolhidos);

// PGravaSeriaisItem: "06" movements rewritten (entry) or the reservation made again (sale). A
// serial another order reserved meanwhile refuses the save ("... não está mais disponível!").
void PGravaSeriaisItem(db::Conexao &conexao, const ItemSerial &item, const SeriaisEscolhidos &escolhidos);
void PGravaSeriaisEntrada(db::Conexao &conexao, const ItemSerial &item, const SeriaisEscolhidos &escolhidos);
void PReservaSeriais(db::Conexao &conexao, const ItemSerial &item, const QString &tipoPedido,
                     const SeriaisEscolhidos &escolhidos);
void PExcluiSeriaisEntrada(db::Conexao &conexao, const QString &codEmpresa, const QString &documento,
                           const QString &codProd);
// The reservations of the order for the product released (serial control on only).
void PLiberaReservasSeriais(db::Conexao &conexao, bool controleSerie, const QString &codEmpresa,
                            const QString &tipoPedido, const QString &codProd, const QString &codPedido);
// The current movements of the order for the product and type deleted ("06" entry, "51" sale).
void PExcluiSeriaisDocumento(db::Conexao &conexao, bool controleSerie, const QString &codEmpresa,
                             const QString &codPedido, const QString &codProd, const QString &tipoMov);

// FConfereReservasSeriais: before invoicing a sale, every serial item reserved in full; the first
// short one refuses with "Faltam N reserva(s) de seriais ...".
struct PedidoSerial
{
    QString codEmpresa, codPedido, codCliente, tpOperacao;
    bool devVenda = false, atualEst = false, controleSerie = false;
};
shell::Recusa FConfereReservasSeriais(db::Conexao &conexao, const PedidoSerial &pedido);

// FHaPermutaVendida: goods taken in exchange for the product that were sold again (the item cannot go).
bool FHaPermutaVendida(db::Conexao &conexao, const ItemSerial &item);

// PExcluiContSer: up to `quantidade` current movements of the product and type made by the order,
// each only while it is its serial's latest. Joins the caller's transaction; a failure throws
// "Atenção! Ocorreu o seguinte erro no Banco: ..." and the caller rolls back.
void PExcluiContSer(db::Conexao &conexao, bool controleSerie, const QString &codEmpresa,
                    const QString &codPedido, const QString &codProd, int quantidade, const QString &tipoMov);
// PExcluiPermuta: the goods taken in exchange for a sold product of the order, with their "07"
// serial movements; inside the caller's transaction, so a failure keeps every row.
void PExcluiPermuta(db::Conexao &conexao, bool controleSerie, const QString &codEmpresa,
                    const QString &codPedido, const QString &codProdNovo);

// PCarregaSeriaisItem: the serials shown with a stored item (the reserved ones of a sale, the "06"
// ones with guarantee of an entry).
std::vector<estoque::SerialGarantia> PCarregaSeriaisItem(db::Conexao &conexao, const ItemSerial &item);

// "Sé&rie" before its dialog: the refusal, or the dialog's mode ("D" a sale return, "E" an entry)
// and the quantity as a whole number.
struct AberturaSerie : shell::Recusa
{
    QString modo;
    int quantidade = 0;
};
AberturaSerie FAberturaSerie(const ItemSerial &item, bool atualEst, bool produtoControlaSerie,
                             const QString &tipoPedidoDevol);

} // namespace faturamento
