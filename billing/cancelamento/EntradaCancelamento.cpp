#include "billing/cancelamento/EntradaCancelamento.h"

namespace faturamento {

QStringList FTiposPedidoCancela(db::Conexao &conexao, const QString &usuario)
{
    const QStringList todos = {QStringLiteral("51"), QStringLiteral("55"), QStringLiteral("56")};
    const QString u = usuario.trimmed().toUpper();
    if (u == u"ADMIN" || u == u"MESTRE")
        return todos;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT TIPOSPEDIDOCANCELA FROM CADUSUA WHERE USUARIO = :U"),
                          {{QStringLiteral("U"), usuario.trimmed()}});
    if (r.vazio())
        return {};
    const QStringList marcados = r.primeira().texto(u"TIPOSPEDIDOCANCELA").split(QLatin1Char('/'));
    QStringList tipos;
    for (const QString &t : todos)
        if (marcados.contains(t))
            tipos << t;
    return tipos;
}

shell::Recusa FConfereEntradaCancelamento(const EntradaCancelamento &e, const QStringList &tiposPermitidos)
{
    if (e.codEmpresa.trimmed().isEmpty())
        return {.texto = kMsgInformeFilial, .campo = QStringLiteral("EdFilial")};
    if (!tiposPermitidos.contains(e.tipoPedido))
        return {.texto = kMsgTipoNaoPermitido, .campo = QStringLiteral("CbTipoPedido")};
    if (e.codPedido.trimmed().isEmpty() && e.numNf.trimmed().isEmpty())
        return {.texto = kMsgInformePedidoOuNota, .campo = QStringLiteral("EdPedido")};
    if (!e.numNf.trimmed().isEmpty() && e.serie.trimmed().isEmpty())
        return {.texto = kMsgInformeSerie, .campo = QStringLiteral("EdSerie")};
    if (e.motivo.trimmed().isEmpty())
        return {.texto = kMsgInformeMotivo, .campo = QStringLiteral("EdMotivo")};
    return {};
}

} // namespace faturamento
