#include "billing/digitacao/PesquisaPedidos.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Conexao.h"

#include <map>

namespace faturamento {

QDate FInicioPesquisa(const QDate &data)
{
    return data.isValid() ? data : QDate(1950, 1, 1);
}

QDate FFimPesquisa(const QDate &data)
{
    return data.isValid() ? data : QDate(2999, 1, 1);
}

std::vector<PedidoPesquisado> FPesquisaPedidos(db::Conexao &conexao, const QString &codEmpresa,
                                               const QDate &inicio, const QDate &fim,
                                               FiltroFaturamento filtro)
{
    QString sql = QStringLiteral(
        "SELECT P.CODPEDIDO, P.CODCLIENTE, P.DATAPEDIDO, P.TOTALPEDIDO, P.FATURADO, N.NUMNF, N.SERIE "
        "FROM PEDIDOC P LEFT JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO "
        "AND N.CODPEDIDO = P.CODPEDIDO AND COALESCE(N.CANCELADO, '') <> 'S' "
        "WHERE P.TIPOPEDIDO = '51' AND P.CODEMPRESA = :PCODEMPRESA AND P.DATAPEDIDO BETWEEN :PDATAINI AND "
        ":PDATAFIM");
    if (filtro == FiltroFaturamento::Faturados)
        sql += QStringLiteral(" AND P.FATURADO = 'S'");
    else if (filtro == FiltroFaturamento::NaoFaturados)
        sql += QStringLiteral(" AND COALESCE(P.FATURADO, '') <> 'S'");
    sql += QStringLiteral(" ORDER BY P.CODPEDIDO");
    std::vector<PedidoPesquisado> v;
    std::map<QString, std::optional<QString>> nomes;
    for (const db::Linha &l : conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                                      {QStringLiteral("PDATAINI"), inicio},
                                                      {QStringLiteral("PDATAFIM"), fim}})) {
        PedidoPesquisado p;
        p.codCliente = l.texto(u"CODCLIENTE").trimmed();
        auto n = nomes.find(p.codCliente);
        if (n == nomes.end())
            n = nomes
                    .emplace(p.codCliente,
                             shell::nomeCadastrado(conexao, shell::pesquisaClientes(), p.codCliente))
                    .first;
        // The search joins the client: an order without a registered one is not listed.
        if (!n->second)
            continue;
        p.nome = n->second->trimmed();
        p.codPedido = l.texto(u"CODPEDIDO").trimmed();
        p.dataPedido = l.data(u"DATAPEDIDO");
        p.totalPedido = l.decimal(u"TOTALPEDIDO");
        p.faturado = l.texto(u"FATURADO").trimmed();
        p.numNF = l.texto(u"NUMNF").trimmed();
        p.serie = l.texto(u"SERIE").trimmed();
        v.push_back(std::move(p));
    }
    return v;
}

} // namespace faturamento
