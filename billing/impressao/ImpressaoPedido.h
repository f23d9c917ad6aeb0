#pragma once

#include "billing/impressao/ImpressaoNota.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

// The order printed by the order layout table TABULAPD: copies of one or more pages with a fixed
// number of items, header and footer rows on every page, rows of the last page only there.
namespace faturamento {

struct DadosImpressaoPedido
{
    std::vector<cadastros::LinhaLayout> layout; // TABULAPD in Posicao order
    db::Linha pedidoc = FLinhaDe({});
    std::vector<ItemImpressao> itens; // the order's items (PEDIDOI) as stored
    std::vector<TituloMatriz> titulos;
    std::vector<db::Linha> cheques; // the order's pre-dated cheques (PRETERC); five are printed
    // Further sources of generic fields: CLIENTE, CDOPERC, CONDPAG, CIDADES, PARAFAT, TRANSPT, ...
    std::map<QString, std::vector<db::Linha>> tabelas;
    QDate dataMovimento;
    Decimal descontoVlr, descontoPerc, descRec;
    bool descFinancNF = false;
    Decimal totalPedido, totalGeral, somaItens; // the order's totals as the invoicing computes them
    int decimaisPrecos = 0;                     // PARAFAT.DecimaisPrecosProduto
    int copias = 1;
};

inline const QString kMsgTabulacaoPedidoVazia =
    QStringLiteral("Atenção: A tabulação de pedidos está vazia.\rNão será possível imprimir esta nota.");
inline const QString kMsgViasIncorretas =
    QStringLiteral("Número de vias informado incorretamente! Assumindo uma via!");

// The copies typed in "Informe o número de vias do pedido": the number, or 1 with the message.
struct ViasPedido
{
    int vias = 1;
    QString aviso;
};
ViasPedido FViasInformadas(const QString &resposta);

// ImprimePedido: every copy of the order; an empty layout throws kMsgTabulacaoPedidoVazia, a generic
// item field naming no source its own message (ErroNegocio); what was written stays in the job.
void ImprimePedido(SaidaTexto &saida, const DadosImpressaoPedido &dados);

// The order's totals for the printout: the items net of their discounts with IPI, the header's
// discounts, freight, insurance, other expenses and surcharge.
struct TotaisImpressaoPedido
{
    Decimal totalPedido, totalGeral, somaItens;
};
TotaisImpressaoPedido FTotaisImpressaoPedido(const db::Linha &pedidoc,
                                             const std::vector<ItemImpressao> &itens, int decimais);

} // namespace faturamento
