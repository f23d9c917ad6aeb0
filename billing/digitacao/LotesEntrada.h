#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "stock/ContextoPedido.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Lots of the order/NF entry's items: the lots chosen for the item being edited (MvLotesTmp), their
// rows with the order (MVLOTES, written with the item in its transaction), the checks before
// invoicing, the lot exits of invoicing (LOTEMOVBAIXA, which take the lots' balances) and the lots
// an incoming order enters (LOTES). The writers run inside the caller's transaction.
namespace faturamento {

class DigitacaoPedido;

using estoque::LinhaLoteTmp;

// Lot-controlled item: PARAFAT.CONTROLELOTE and BAIXARLOTENAVENDA, the product's CONTROLELOTE and the
// operation's ATUALEST, all "S".
bool FItemControlaLote(bool controleLote, bool baixarLoteNaVenda, bool produtoControlaLote, bool atualEst);

// FPreencheLoteAuto: the lots of the branch with stock, offered for the item (earliest expiry
// first), after the warnings of PARAFAT.AVISANAOEXISTELOTE ("0" warns and refuses, "2" never
// warns, others warn and go on) over the lots of every branch.
struct PreenchimentoLote
{
    QString codEmpresa, tipoMov, codPedido, codProd;
    Decimal quantidade;
    bool atualEst = true;
    int avisaNaoExisteLote = 1;
    QString mascQuant = QStringLiteral("###,##0.00");
};
struct ResultadoPreenchimento : shell::Recusa
{
    std::vector<LinhaLoteTmp> lotes;
};
ResultadoPreenchimento FPreencheLoteAuto(db::Conexao &conexao, const PreenchimentoLote &p);

// "&Lote" (btLoteClick) before a dialog opens: what opens, or the refusal (a box titled "Aviso"
// naming the field to focus).
enum class JanelaLote
{
    Nenhuma,       // refused
    Consignacao,   // "Baixa de Lotes na Consignação"
    LancamentoLote // the lot dialog over the lots offered
};
struct AberturaLote : shell::Recusa
{
    JanelaLote janela = JanelaLote::Nenhuma;
    std::vector<LinhaLoteTmp> oferecidos; // the preselection's lots, when it ran
    bool preencheu = false;
};
struct BotaoLote
{
    bool tpOperacaoA = false, consignacao = false;
    QString codFornecCliente;
    int confLoteSaida = 0;
    PreenchimentoLote preenchimento;
};
AberturaLote FAberturaLote(db::Conexao &conexao, const BotaoLote &b);

// PMostraLotes: the item's stored lots as the in-memory table holds them.
std::vector<LinhaLoteTmp> PMostraLotes(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &tipoMov, const QString &codPedido,
                                       const QString &codProd);
// FVerificaLote: the chosen lots add up to the item's quantity.
shell::Recusa FVerificaLote(const std::vector<LinhaLoteTmp> &lotes, const Decimal &quantidade);
// PAgrupaLotes: one row per branch, type, document, product, lot and origin, quantities added.
std::vector<LinhaLoteTmp> PAgrupaLotes(const std::vector<LinhaLoteTmp> &lotes);
// PGravaLotes: the item's MVLOTES rows replaced by the merged chosen lots.
void PGravaLotes(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                 const QString &codPedido, const QString &codProd, const std::vector<LinhaLoteTmp> &lotes);
// PExcluiLotes: the item's MVLOTES rows.
void PExcluiLotes(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                  const QString &codPedido, const QString &codProd);

// Before invoicing (FVerificaLotePedidoC / FVerificaLotePedidoI): every lot-controlled item has its
// lots, adding up to its quantity, and by PARATLM.ACAONFSEMESTOQUE their stock: "A" warns, "B"
// refuses, "S" needs the release password: refused on kCampoSenhaLiberacao (LiberacaoEntrada.h) with the
// message until `senha` is it; other values do not look.
struct PedidoLotes
{
    QString codEmpresa, tipoMov, codPedido, codCliente;
    bool atualEst = true, tpOperacaoA = false;
    bool consignacao = false; // DEVCONSIG or FATURAMENTOCONSIGNACAO "S"
    bool baixarLoteNaVenda = true;
    bool soListagem = false; // the header's option "L"
    QString acaoSemEstoque;
};
// The release password the clerk typed at the form's prompt for a shortage; none: not asked yet.
// Only compared, never kept nor logged.
using SenhaLote = std::optional<QString>;
shell::Recusa FVerificaLotePedidoC(db::Conexao &conexao, const PedidoLotes &p, const SenhaLote &senha);
shell::Recusa FVerificaLotePedidoI(db::Conexao &conexao, const PedidoLotes &p, const QString &codProd,
                                   const Decimal &quantidade, const SenhaLote &senha);
// FVerificaLotePedidoC of the order the entry shows, under PARAFAT.CONTROLELOTE and BAIXARLOTENAVENDA
// "S" (nothing to check otherwise); by the header option "L" only the consignment's lots are looked at.
shell::Recusa FVerificaLotesEntrada(DigitacaoPedido &e, const SenhaLote &senha);
// FLocConsig: the item still has MVLOTES rows.
bool FLocConsig(db::Conexao &conexao, const PedidoLotes &p, const QString &codProd);

// PGravaLoteMovBaixa: the item's lot exits replaced by its MVLOTES summed by lot; a consignment
// exit (SAIDCONSIG "S") also marks the quantity sent in consignment. A lot without the balance
// refuses (the database's "Quantidade maior que o saldo do lote ...").
void PGravaLoteMovBaixa(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                        const QString &codPedido, const QString &codProd, const QString &codCliente,
                        const QDate &dataPedido, bool saidaConsignacao);

// PGravaLoteEntrada: the item's MVLOTES entered as lots (LOTES, type "01", document = the order's lot
// movement type followed by the order), replacing those an earlier call entered for the item.
void PGravaLoteEntrada(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                       const Decimal &precoUnit, const QDate &dataEntrada, const QString &codFornec,
                       const QString &codProd, const QString &codPedido);

// The lot exits and entries an invoicing of the document wrote (PGravaLoteMovBaixa and
// PGravaLoteEntrada of every item), taken out when it is cancelled: the exits give their
// quantities back to the lots. The document's own MVLOTES rows stay.
void PExcluiLotesFaturados(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                           const QString &codPedido);

} // namespace faturamento
