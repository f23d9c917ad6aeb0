#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/TransacaoPdv.h"

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The goods exchange the order on the screen carries until it is written: the sale the goods came
// from and the items brought back, with its value and share of the order total.
namespace pdv {

// The exchange order's items fit the exchange data's rows 2 to 99.
inline constexpr int kMaxItensTroca = 98;

inline const QString MensagemLimiteItensTroca =
    QStringLiteral("A troca pode ter no máximo 98 itens.\rGrave esta troca e faça outra para os demais.");

struct CabecalhoTroca
{
    QString codPedidoOriginal; // the sale the goods came from; empty for a quote's exchange
    QString codCliente, codVendedor;
    QString dataPedido; // "dd/mm/yyyy"
    Decimal valor;      // the exchange value as the form or the quote gave it
};

struct ItemMatrizTroca
{
    QString codProd;
    QString codGrade; // 4 characters
    Decimal quantidade, precoUnit;
    QString numSerie; // from the exchange form only
};

// MatrizTroca: the header and at most kMaxItensTroca items in the order they were listed.
class MatrizTroca
{
public:
    CabecalhoTroca cabecalho;

    const std::vector<ItemMatrizTroca> &itens() const { return m_itens; }
    int NumItensTroca() const { return static_cast<int>(m_itens.size()); }
    // Refuses an item beyond the limit with MensagemLimiteItensTroca; the list is kept as it was.
    shell::Recusa FIncluiItem(const ItemMatrizTroca &item);
    void PLimpa();

private:
    std::vector<ItemMatrizTroca> m_itens;
};

// The exchange of the order on the screen with its companions.
struct EstadoTroca
{
    MatrizTroca matriz;
    bool vendaComTroca = false;
    Decimal totalTroca;         // value of the goods brought back
    Decimal percDescTroca;      // totalTroca as a share of the order total
    Decimal comissaoVendaTroca; // the commission of the sale the goods came from
};

// PTotalizaTroca: the value from the header and its share of TotalGeral (0 when the total is 0).
void PTotalizaTroca(EstadoTroca &troca, const Decimal &totalGeral);

// PCarregaTroca: the stored exchange order of a loaded sale into the exchange data; a sale without
// one leaves no exchange. An exchange order of more items than the data holds is refused whole.
shell::Recusa PCarregaTroca(EstadoTroca &troca, const TrocaPedido &armazenada, const Decimal &totalGeral);

// PExcluiMvGeralTroca: every exchange entry ("09") of the document under the client removed
// through the order's ledger write; the rows are copied first, as each removal changes them.
void PExcluiMvGeralTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao,
                         const PedidoBalcao &pedido, const QString &codEmpresa, const QString &codCliente,
                         const QString &documento);

// PConfereEstoqueVenda / PConfereEstoqueTroca, only under PARAFAT.CHECAGRVESTPDV "S": the stored
// items of the order checked against what the ledger holds for it, the sale's ("55") on the
// product whose stock it moves (CODPRODBAIXA when set), the exchange's ("09") on the item's own
// product; with PARAFAT.CONTROLESERIE "S" the serials of serial products too. A product's grades
// are checked together, as one sum. Throws the ledger's mismatch: the caller rolls back.
void PConfereEstoqueVenda(const EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente);
void PConfereEstoqueTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao,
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

inline const QString MensagemFalhaTroca = QStringLiteral("Não conformidade durante a gravação da troca:\r");

// PGravaTroca, inside the caller's transaction: the exchange order ("55", operation PARAFAT.TPOPTROCA,
// linked to the sale and to the original order) with one item per product and grade, its "09"
// stock entries when the sale is billed, the exchange value as the sale's discount, and the
// exchange order totalled. Saving the sale again rewrites the same exchange order. Any failure,
// the sale row not found included, is thrown behind MensagemFalhaTroca and "\rCancele o pedido e
// refaça-o."; the caller rolls back. Answers the exchange order's number.
QString PGravaTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido,
                    EstadoTroca &troca, const DadosGravacaoTroca &dados);

} // namespace pdv
