#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace shell {
class EsperaDeadlock;
}

// The coupons of a period rebuilt as sales orders of type "56" of the current branch, and on request
// their stock exits. Only what is missing is added: a coupon whose order exists keeps it, an item
// that exists keeps it and writes no exit.
namespace posto {

// One VENDPDV row of a coupon as read.
struct ItemCupomEcf
{
    QString codProd;
    QString codGrade;
    Decimal quantidade;
    Decimal vlrUnit;
    Decimal vlrDesc;
};

// One PEDIDOI line: the coupon's rows of one product and grade.
struct ItemPedidoEcf
{
    QString codProd;
    QString codGrade;
    Decimal quantidade;
    Decimal precoUnit;   // weighted by quantity
    Decimal descontoVlr; // per unit
};

// Groups the rows by product and grade in the order first seen: quantities and discounts summed,
// the price weighted by quantity and the discount spread per unit, both at the columns' four
// places. A group summing to zero quantity has no weight: the plain average price and no discount.
std::vector<ItemPedidoEcf> FAgrupaItensCupom(const std::vector<ItemCupomEcf> &itens);

// A coupon left without its order because the number belongs to another register's coupon
// (registers 0012 and 0112 with the same coupon both give 12 + coupon).
struct CupomSemPedido
{
    QString pdv;
    QString cupom;
    QString codPedido;
    QString pdvDoPedido; // the register whose coupon holds the order
};

struct PedidoReprocessaEcf
{
    QString codEmpresa;
    QDate inicio;
    QDate fim;
    bool geraEstoque = false;
    QString grupoCombustivel; // items of this group write no exit
    // HORAMOV of the items, "hh:mm:ss"; the workstation's clock when empty.
    std::function<QString()> hora;
    // After each coupon: how many are done of how many.
    std::function<void(int feitos, int total)> progresso;
    shell::EsperaDeadlock *espera = nullptr; // the retry of the whole rebuild; the real one when null
};

struct ResultadoReprocessaEcf
{
    int cupons = 0; // valid coupons of the branch in the period; 0: nothing was done
    int pedidos = 0;
    int itens = 0;
    int saidas = 0;
    std::vector<CupomSemPedido> semPedido;
};

QString mensagemSemVendasEcf();
// The end-of-run report of the coupons left without their order; empty when there are none.
QString FMensagemCuponsSemPedido(const std::vector<CupomSemPedido> &cupons);

// The whole run in one transaction (joining the caller's when one is active): any refusal or
// failure undoes every order, item and exit of the run and comes out as an ErroNegocio with the
// text to show. Cancelled coupons and items are left out. The exits' stock mirror carries the
// session's movement date.
ResultadoReprocessaEcf PReprocessaEcf(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const PedidoReprocessaEcf &pedido);

// The period's coupons the run reads (:PCODEMPRESA, :PINICIO, :PFIM), by their date index.
QString FSqlCuponsReprocessa();

} // namespace posto
