#pragma once

#include "reports/common/Relatorio.h"
#include "reports/station/Cupons.h"

#include <vector>

// The coupon reports by client: the services sold, the coupons charged to a supply contract and
// the gift vouchers the items earned.
namespace relatorios {

// "Relatório Listagem de Serviços": the services (products of type "S") client by client, with the
// plate, the odometer and the client's phones (155 columns).
struct FiltrosListaServicos
{
    FiltroCupons cupons; // branch, period, client
    QString textoIni, textoFim;
};
Desfecho PImprimeListaServicos(db::Conexao &conexao, const FiltrosListaServicos &f, Pagina &pagina,
                               const Andamento &andamento);
// "(dd)dddd-dddd" of a phone typed with or without blanks; shorter numbers give shorter pieces.
QString FFormataFone(const QString &fone);

// "Fechamento de Cliente por Contrato": the coupons with an agreement value, date by date and
// client by client (131 columns).
struct FiltrosMvContrato
{
    FiltroCupons cupons; // branch, period, client
    QString textoIni, textoFim;
    bool porNome = false; // the clients of a date by name, else by code
};
Desfecho PImprimeMvContrato(db::Conexao &conexao, const FiltrosMvContrato &f, Pagina &pagina,
                            const Andamento &andamento);

// "Relatório de Controle de Brindes": the items that earned gift vouchers, by client, with their net
// price per litre, and the litres and vouchers per net price (115 columns).
struct FiltrosBrindes
{
    FiltroCupons cupons; // branch, period, shift, client, product
    QString textoIni, textoFim;
    QString descricaoTurno;
};
struct ItemBrinde
{
    QDate dia;
    QString codCliente, nome, codProd, descricao;
    Decimal litros, preco;
    qint64 vales = 0;
};
struct PrecoBrinde
{
    Decimal preco, litros;
    qint64 vales = 0;
};
struct DadosBrindes
{
    std::vector<ItemBrinde> itens;   // by day and client name
    std::vector<PrecoBrinde> precos; // by net price
};
// Read before the destination is asked: no item means no report.
DadosBrindes FLeBrindes(db::Conexao &conexao, const FiltrosBrindes &f);
// The item's price per litre net of its discount, to cents; 0 for a quantity of 0.
Decimal FPrecoLiquido(const Decimal &quantidade, const Decimal &unitario, const Decimal &desconto);
Desfecho PImprimeBrindes(const FiltrosBrindes &f, const DadosBrindes &dados, Pagina &pagina,
                         const Andamento &andamento);

} // namespace relatorios
