#include "HistoricoCliente.h"

#include "shell/texto/Funcoes.h"

namespace cadastros {

ResumoHistoricoCliente FResumoHistoricoCliente(db::Conexao &conexao, const QString &codCliente,
                                               const QDate &hoje)
{
    ResumoHistoricoCliente r;
    const auto compras = conexao.consultar(
        QStringLiteral(
            "SELECT COALESCE(NULLIF(TRIM(NUMDOCORIG), ''), CODDOCTO) AS PEDIDO, MIN(DT_EMISSAO) AS DATA, "
            "SUM(COALESCE(VALORDOCTO, 0)) AS VALOR FROM DOCUREC WHERE CODCLIENTE = :PCODCLIENTE "
            "AND (SITUACAO IS NULL OR SITUACAO <> '4') "
            "GROUP BY 1 ORDER BY 2, 1"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
    for (int i = 0; i < compras.quantidade(); ++i) {
        const db::Linha &l = compras[i];
        const CompraCliente c{db::paraData(l.valor(u"DATA")), l.texto(u"PEDIDO").trimmed(),
                              db::paraDecimal(l.valor(u"VALOR"))};
        if (i == 0)
            r.primeira = c;
        r.ultima = c;
        if (i == 0 || c.valor > r.maior.valor)
            r.maior = c;
        r.totalGeral += c.valor;
        ++r.totalPedidos;
    }
    if (r.totalPedidos > 0)
        r.media = shell::FArredonda(2, r.totalGeral / Decimal(r.totalPedidos));

    const auto abertos = conexao.consultar(
        QStringLiteral("SELECT TIPODOCTO, CODDOCTO, DT_VENCIMENTO, SITUACAO, COALESCE(VALORDOCTO, 0) - "
                       "COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - COALESCE(VALORDEVOL, 0) AS SALDO "
                       "FROM DOCUREC WHERE CODCLIENTE = :PCODCLIENTE AND SITUACAO IN ('1', '3', '5') "
                       "ORDER BY DT_VENCIMENTO, TIPODOCTO, CODDOCTO"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
    Decimal somaDias;
    for (int i = 0; i < abertos.quantidade(); ++i) {
        const db::Linha &l = abertos[i];
        if (l.texto(u"SITUACAO").trimmed() == QLatin1String("5"))
            r.protestado = QStringLiteral("S");
        const QDate venc = db::paraData(l.valor(u"DT_VENCIMENTO"));
        if (!venc.isValid() || venc >= hoje)
            continue;
        TituloVencido t{l.texto(u"TIPODOCTO").trimmed(), l.texto(u"CODDOCTO").trimmed(), venc,
                        db::paraDecimal(l.valor(u"SALDO")), int(venc.daysTo(hoje))};
        somaDias += Decimal(t.diasAtraso);
        if (t.diasAtraso > r.maiorAtraso) {
            r.maiorAtraso = t.diasAtraso;
            r.docMaiorAtraso = t.tipoDocto + QLatin1Char(' ') + t.codDocto;
        }
        r.vencidos.push_back(t);
    }
    if (!r.vencidos.empty())
        r.mediaAtrasos = shell::FArredonda(2, somaDias / Decimal(int(r.vencidos.size())));
    if (r.protestado.isEmpty())
        r.protestado = QStringLiteral("N");
    return r;
}

} // namespace cadastros
