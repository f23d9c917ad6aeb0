#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The exchange data the order carries in memory until it is written (the order keeps it beside the
// exchange order as stored, pdv/PedidoBalcao.h).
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

} // namespace pdv
