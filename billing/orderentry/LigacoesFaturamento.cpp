#include "billing/orderentry/LigacoesFaturamento.h"

#include "billing/entryrules/OperacaoRegras.h"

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
    // By operation, so that only those that move stock count.
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT X.CODOPER, SUM(I.QUANTIDADE) AS Q FROM NFSAIDI I JOIN NFSAIDC X ON X.CODEMPRESA = "
            "I.CODEMPRESA AND X.NUMNF = I.NUMNF AND X.SERIE = I.SERIE WHERE I.CODPROD = :PR AND "
            "I.CODGRADE = :G AND EXISTS (SELECT 1 ") +
            QString::fromLatin1(kNotasDoPedido) +
            QStringLiteral(
                " AND N.CODEMPRESA = X.CODEMPRESA AND N.NUMNF = X.NUMNF AND N.SERIE = X.SERIE) GROUP BY "
                "X.CODOPER"),
        {{QStringLiteral("E"), pedido.codEmpresa},
         {QStringLiteral("T"), pedido.tipoPedido},
         {QStringLiteral("P"), pedido.codPedido},
         {QStringLiteral("PR"), codProd},
         {QStringLiteral("G"), codGrade}});
    Decimal total;
    for (const db::Linha &l : r) {
        const std::optional<db::Linha> op = FLinhaOperacao(m_conexao, l.texto(u"CODOPER").trimmed());
        if (op && op->temColuna(u"ATUALEST") &&
            op->texto(u"ATUALEST").trimmed().toUpper() == QLatin1String("S"))
            total += l.decimal(u"Q");
    }
    return total;
}

} // namespace faturamento
