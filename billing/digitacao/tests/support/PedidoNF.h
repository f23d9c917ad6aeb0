#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The order of the entry's tests: a header of type "51" and its items, written straight into the
// tables as another workstation would have left them.
namespace teste {

struct ChavePedidoNF
{
    QString codEmpresa = QStringLiteral("01");
    QString tipoPedido = QStringLiteral("51");
    QString codPedido = QStringLiteral("00000001");
    QString codCliente = QStringLiteral("00000007");
};

// The header with its discounts and surcharge (a null Valor stays null).
inline void inserePedidoNF(db::Conexao &c, const ChavePedidoNF &k,
                           const db::Valor &descontoPerc = db::Valor(),
                           const db::Valor &descontoVlr = db::Valor(),
                           const db::Valor &acrescimo = db::Valor())
{
    c.executar(
        QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                       "FATURADO, DESCONTOPERC, DESCONTOVLR, VLRACRESCIMO) VALUES (:E, :T, :P, :C, "
                       "'2026-03-10', 'N', :DP, :DV, :A)"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("T"), k.tipoPedido},
         {QStringLiteral("P"), k.codPedido},
         {QStringLiteral("C"), k.codCliente},
         {QStringLiteral("DP"), descontoPerc},
         {QStringLiteral("DV"), descontoVlr},
         {QStringLiteral("A"), acrescimo}});
}

// One item: quantity, unit price and discount per unit.
inline void insereItemNF(db::Conexao &c, const ChavePedidoNF &k, const QString &codProd,
                         const db::Valor &quantidade, const db::Valor &precoUnit,
                         const db::Valor &descontoVlr = db::Valor(),
                         const QString &codGrade = QStringLiteral("0000"))
{
    c.executar(QStringLiteral(
                   "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES (:E, :T, :P, :C, :PR, :G, :Q, :U, :D)"),
               {{QStringLiteral("E"), k.codEmpresa},
                {QStringLiteral("T"), k.tipoPedido},
                {QStringLiteral("P"), k.codPedido},
                {QStringLiteral("C"), k.codCliente},
                {QStringLiteral("PR"), codProd},
                {QStringLiteral("G"), codGrade},
                {QStringLiteral("Q"), quantidade},
                {QStringLiteral("U"), precoUnit},
                {QStringLiteral("D"), descontoVlr}});
}

} // namespace teste
