#pragma once

#include "billing/digitacao/CabecalhoEntrada.h"

#include <optional>

// Returns in the order/NF entry: the returned order's type and number in the header (a sale of this
// entry "51", a counter order "55", a fiscal-coupon sale "56"), or for a purchase return the entry
// invoice it sends back; the look-ups of the returned order, and the checks of a returned item
// against what came in and what was already returned. Checks answer refusals; nothing is written.
namespace faturamento {

// The returned order's header (PedidoCDevol).
struct PedidoDevolvido
{
    QString codCliente, nome, codVendedor, codOper;
    bool faturado = false;
    bool devVenda = false; // its operation returns a sale itself
};
// FLocalizaPedidoCDevol: the order of the branch, type and number; an empty client is any client.
std::optional<PedidoDevolvido> FLocalizaPedidoCDevol(db::Conexao &conexao, const QString &codEmpresa,
                                                     const QString &tipoPedido, const QString &codCliente,
                                                     const QString &codPedido);

// One product and grade of the returned order, its rows summed (PedidoIDevol).
struct LinhaPedidoDevolvido
{
    QString codProd, codGrade;
    Decimal quantidade, precoUnit, descontoVlr, qtAuxRecPorCfop;
};
std::optional<LinhaPedidoDevolvido> FLocalizaPedidoIDevol(db::Conexao &conexao, const QString &codEmpresa,
                                                          const QString &tipoPedido, const QString &codGrade,
                                                          const QString &codProd, const QString &codPedido);

// The header's operation is the one configured for returning delivery-manifest orders.
bool FOperacaoDevolucaoManifesto(const DigitacaoPedido &e);
// The returned order went out in an invoice of several orders (NFEPEDI, series "U").
bool FPedidoEmNFeAgrupada(const DigitacaoPedido &e);

// PDevolucaoVisivel / PDevCompraVisivel: the two fields as a sale return or a purchase return
// shows them (label, length, the type disabled for a purchase).
void PDevolucaoVisivel(DigitacaoPedido &e, bool habilitado);
void PDevCompraVisivel(DigitacaoPedido &e, bool habilitado);

// TipoPedidoDevolExit2: empty or "51", "55", "56"; another type empties both fields.
ResultadoCampo TipoPedidoDevolExit2(DigitacaoPedido &e);
// CodPedidoDevolExit2: the returned order checked against its header (or, for a purchase return,
// CodPedidoDevolEntradaExit2). `saida` Gravacao is the header's OK: the seller and client stay.
ResultadoCampo CodPedidoDevolExit2(DigitacaoPedido &e, SaidaCampo saida);
// The purchase-return variant: the entry invoice of the client's supplier. A blank number answers
// `abrePesquisa` (the form lists FNotasEntradaDevolucao and calls FNotaEntradaEscolhida).
ResultadoCampo CodPedidoDevolEntradaExit2(DigitacaoPedido &e);
db::Resultado FNotasEntradaDevolucao(const DigitacaoPedido &e);
ResultadoCampo FNotaEntradaEscolhida(DigitacaoPedido &e, const QString &numeroNf);

// A returned item's answer: the refusal, whether the item operation ends (the item is not
// saved), and the quantity the field takes.
struct ResultadoDevolucao : shell::Recusa
{
    bool encerraItem = false;
    std::optional<Decimal> quantidade;
};

// One item of a purchase return as keyed.
struct ItemDevolucaoCompra
{
    QString codProd, descricao, codGrade, unidade;
    int gradeProduto = 0;       // PRODUTO.GRADE: 2 keeps one stock row, looked up under "0000"
    Decimal quantidade;         // typed
    Decimal quantidadeAnterior; // its own saved quantity when an existing item is changed
};
// FValidaItemDevolucao: a purchase return's item must come from the entry invoice; then
// FValidaQuantidadeDevolucao. Accepts at once when the operation is no purchase return.
ResultadoDevolucao FValidaItemDevolucao(DigitacaoPedido &e, const ItemDevolucaoCompra &item);
// FValidaQuantidadeDevolucao: the unit of earlier returns and the quantity still returnable of E.
ResultadoDevolucao FValidaQuantidadeDevolucao(DigitacaoPedido &e, const ItemDevolucaoCompra &item,
                                              const QString &unidadeSaida, const QString &unidadeEnt,
                                              const Decimal &qtdEntrada);

// FVerificaDevolProduto: what may still be returned of the order: Quantidade less what the
// orders returning it already hold of the product and grade.
Decimal FVerificaDevolProduto(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                              const QString &codGrade, const QString &codProd, const QString &codPedido,
                              const Decimal &quantidade);
// What the other orders returning the order (all but `pedidoAtual`) already hold of the product and
// grade.
Decimal FQuantidadeDevolvidaOutros(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                   const QString &codGrade, const QString &codProd, const QString &codPedido,
                                   const QString &pedidoAtual);
// The serials of the product that left stock by the returned order (CONTSER exits, current ones).
int FSeriaisSaidaPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                        const QString &codPedido);
// FLocaLizaTrocaProduto: what the exchanges of the order (CODPEDIDOORIGINAL) already hold of the
// product and grade; none when it was never exchanged.
std::optional<Decimal> FLocaLizaTrocaProduto(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &tipoPedido, const QString &codGrade,
                                             const QString &codProd, const QString &codPedido);

} // namespace faturamento
