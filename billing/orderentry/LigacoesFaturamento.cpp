#include "billing/orderentry/LigacoesFaturamento.h"

namespace faturamento {

namespace {

// The invoices of the counter order: its own, and those of the entry orders that imported it.
const char *kNotasDoPedido =
    "FROM NFSAIDC N WHERE COALESCE(N.CANCELADO, '') <> 'S' AND ((N.CODEMPRESA = :E AND N.TIPOPEDIDO = :T AND "
    "N.CODPEDIDO = :P) OR EXISTS (SELECT 1 FROM PEDIDOC C WHERE C.CODEMPRESA = N.CODEMPRESA AND C.TIPOPEDIDO "
    "= "
    "N.TIPOPEDIDO AND C.CODPEDIDO = N.CODPEDIDO AND C.CODEMPRESAIMPORTADO = :E AND C.TIPOPEDIDOIMPORTADO = "
    ":T "
    "AND C.CODPEDIDOIMPORTADO = :P))";

} // namespace

std::vector<pdv::NotaDoPedido> LigacoesFaturamento::notasDoPedido(const pdv::ChavePedido &pedido)
{
    std::vector<pdv::NotaDoPedido> notas;
    const db::Resultado r = m_conexao.consultar(QStringLiteral("SELECT N.CODEMPRESA, N.SERIE, N.NUMNF ") +
                                                    QString::fromLatin1(kNotasDoPedido) +
                                                    QStringLiteral(" ORDER BY N.NUMNF, N.SERIE"),
                                                {{QStringLiteral("E"), pedido.codEmpresa},
                                                 {QStringLiteral("T"), pedido.tipoPedido},
                                                 {QStringLiteral("P"), pedido.codPedido}});
    for (const db::Linha &l : r)
        notas.push_back(
            {l.texto(u"CODEMPRESA").trimmed(), l.texto(u"SERIE").trimmed(), l.texto(u"NUMNF").trimmed()});
    return notas;
}

Decimal LigacoesFaturamento::estoqueBaixadoPorNota(const pdv::ChavePedido &pedido, const QString &codProd,
                                                   const QString &codGrade)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS Q FROM NFSAIDI I WHERE I.CODPROD = :PR AND "
                       "I.CODGRADE = :G AND EXISTS (SELECT 1 ") +
            QString::fromLatin1(kNotasDoPedido) +
            QStringLiteral(
                " AND N.CODEMPRESA = I.CODEMPRESA AND N.NUMNF = I.NUMNF AND N.SERIE = I.SERIE AND "
                "EXISTS (SELECT 1 FROM CDOPERC O WHERE O.CODOPER = N.CODOPER AND O.ATUALEST = 'S'))"),
        {{QStringLiteral("E"), pedido.codEmpresa},
         {QStringLiteral("T"), pedido.tipoPedido},
         {QStringLiteral("P"), pedido.codPedido},
         {QStringLiteral("PR"), codProd},
         {QStringLiteral("G"), codGrade}});
    return r.primeira().decimal(u"Q");
}

} // namespace faturamento
