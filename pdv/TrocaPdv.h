#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/TransacaoPdv.h"

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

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

} // namespace pdv
