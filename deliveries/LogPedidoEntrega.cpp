#include "deliveries/LogPedidoEntrega.h"

namespace entregas {

void PGravaLogPedidoEntrega(db::Conexao &conexao, const LinhaLogEntrega &l)
{
    conexao.executar(
        QStringLiteral(
            "INSERT INTO LOGPEDIDOENTREGA (CODLOG, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
            "CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES (GEN_ID(G_LOGPEDIDOENTREGA, "
            "1), :PCODEMPRESA, :PCODPEDIDO, :PTIPOPEDIDO, :PCODCLIENTE, :PCODSTATUS, :PDESCSTATUS, "
            ":PHISTORICO, :PDATA, :PHORA, :PUSUARIO)"),
        {{QStringLiteral("PCODEMPRESA"), l.codEmpresa},
         {QStringLiteral("PCODPEDIDO"), l.codPedido},
         {QStringLiteral("PTIPOPEDIDO"), l.tipoPedido},
         {QStringLiteral("PCODCLIENTE"), l.codCliente},
         {QStringLiteral("PCODSTATUS"), l.codStatus},
         {QStringLiteral("PDESCSTATUS"), l.descStatus},
         {QStringLiteral("PHISTORICO"), l.historico},
         {QStringLiteral("PDATA"), l.quando.date().toString(QStringLiteral("dd.MM.yyyy"))},
         {QStringLiteral("PHORA"), l.quando.time().toString(QStringLiteral("HH:mm"))},
         {QStringLiteral("PUSUARIO"), l.usuario}});
}

bool PExcluiUltimoLogPedidoEntrega(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                   const QString &codPedido, const QString &codStatus,
                                   const QString &historico)
{
    return conexao.executar(
               QStringLiteral(
                   "DELETE FROM LOGPEDIDOENTREGA WHERE CODLOG = (SELECT MAX(CODLOG) FROM LOGPEDIDOENTREGA "
                   "WHERE CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP AND CODSTATUS = :PS AND "
                   "HISTORICO = :PH)"),
               {{QStringLiteral("PE"), codEmpresa},
                {QStringLiteral("PT"), tipoPedido},
                {QStringLiteral("PP"), codPedido},
                {QStringLiteral("PS"), codStatus},
                {QStringLiteral("PH"), historico}}) > 0;
}

} // namespace entregas
