#pragma once

#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/digitacao/ParametrosEntrada.h"
#include "billing/regras/AjusteCstPedido.h"
#include "pdv/PedidoBalcao.h"

#include <functional>
#include <optional>
#include <vector>

// "&Faturar" (BtFatCabClick): every check an order must pass before invoicing opens on it, in their
// order, then the order's own writes of the hand-off in one transaction: the prescription numbers, the
// Simples Nacional tax codes and the release of the quote's reservation. Nothing is written when a
// check refuses or the user leaves a dialog.
namespace faturamento {

// What the form supplies: its item panel and the dialogs. The serial reservations, the items' stock and
// the lots are checked here, by the routines of the entry that own them.
struct PassosFaturar
{
    std::function<void()> cancelaItem;    // an item being edited is cancelled (PCancelaItem)
    std::function<void()> voltaConsItem;  // the item grid hidden, the panel back to display
    std::function<void()> atualizaItens;  // the items half: fields read-only, current item shown
    std::function<QString()> codProdItem; // the item panel's product code
    // The prescription numbers the clerk gave in TFControleReceituario for the list a run stopped at
    // (ResultadoFaturar::pedeReceituarios); an empty list when the dialog was left. None: not asked yet.
    std::optional<std::vector<pdv::ReceituarioItem>> receituarios;
    // The release password the clerk typed for a shortage (a kit's component, a lot) under
    // PARATLM.ACAONFSEMESTOQUE "S"; none: such a shortage refuses with `pedeLiberacao`.
    SenhaLote senhaLiberacao;
    // Tests: runs inside the hand-off's transaction, after its writes.
    std::function<void()> falhaTeste;
};

struct ResultadoFaturar : shell::Recusa
{
    bool abreFaturamento = false; // invoicing opens on the order (the header's "&OK" disabled)
    // The text is a shortage the release password lets through: the form shows it, asks the password
    // and runs the hand-off again with it in `senhaLiberacao`.
    bool pedeLiberacao = false;
    // The order's products that need a prescription record, with the numbers stored for them: nothing
    // was written; the form shows them in TFControleReceituario and runs the hand-off again with what
    // the clerk typed in `receituarios`.
    std::optional<std::vector<pdv::ReceituarioItem>> pedeReceituarios;
};

ResultadoFaturar BtFatCabClick(DigitacaoPedido &e, const PassosFaturar &passos);

// FPedidoDevolNaoFaturado: the counter order (type "55") of the branch and number is not invoiced.
bool FPedidoDevolNaoFaturado(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido);
// FConfereEstoqueItens: the stock a sale's items take that invoicing's own item pass leaves out, a
// kit's, which is that of its components as sold (FEstoqueKitsPedido, by PARATLM.ACAONFSEMESTOQUE);
// an operation that moves no stock, an entry by the entry's own document ("A") and a sale return
// take none. The plain items' stock is counted when invoicing opens, where its release is asked.
shell::Recusa FConfereEstoqueItens(db::Conexao &conexao, const ChavePedidoEntrada &pedido,
                                   const OperacaoNf &operacao, const QString &tipoOperacao,
                                   const SenhaKit &senha);
// USUARIOSFATURANF: blank or only slashes lets everybody invoice; otherwise "/USER/" must be in it.
bool FUsuarioFaturaNF(const QString &usuariosFaturaNF, const QString &usuario);
// FConfereReceituarios' list: the order's products whose record is required, once each, with the
// numbers already stored for the order.
std::vector<pdv::ReceituarioItem> FListaReceituariosPedido(db::Conexao &conexao,
                                                           const ChavePedidoEntrada &pedido);
// Every product of the order's list has a number among those the clerk typed.
bool FReceituariosInformados(const std::vector<pdv::ReceituarioItem> &pedido,
                             const std::vector<pdv::ReceituarioItem> &informados);
// PGravaReceituarios, inside the caller's transaction: the order's rows replaced by the list's numbers.
void PGravaReceituarios(db::Conexao &conexao, const ChavePedidoEntrada &pedido,
                        const std::vector<pdv::ReceituarioItem> &lista);

inline const QString kMsgNenhumPedidoSelecionado = QStringLiteral("Nenhum pedido foi selecionado!");
inline const QString kMsgPedidoFaturado = QStringLiteral("Este pedido já está faturado!");
inline const QString kMsgReceituarioFaltando =
    QStringLiteral("Existem produtos que requerem receituário e o mesmo não foi informado.\rO pedido não "
                   "poderá ser faturado!");
inline const QString kMsgErroGravacaoReceituarios =
    QStringLiteral("Ocorreu um erro durante a gravação do receituario:\r");

} // namespace faturamento
