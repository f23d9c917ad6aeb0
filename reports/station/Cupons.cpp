#include "Cupons.h"

#include "shell/db/Resultado.h"

namespace relatorios {

ConsultaCupons FConsultaCupons(const FiltroCupons &f, JuncaoCupons juncao, const QString &colunas,
                               const QString &juncoes, const QString &condicoes, const QString &ordem)
{
    const bool itens = juncao == JuncaoCupons::Itens;
    ConsultaCupons c;
    auto parametro = [&c](const char *nome, db::Valor valor) {
        c.parametros.emplace_back(QString::fromLatin1(nome), std::move(valor));
    };
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ENCERRA");
    if (itens)
        // Branch, PDV and coupon: two branches number their coupons alike.
        sql += QStringLiteral(" INNER JOIN VENDPDV ON (VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA) "
                              "AND (VENDPDV.PDV = ENCERRA.PDV) AND (VENDPDV.CUPOM = ENCERRA.CUPOM) "
                              "AND (COALESCE(VENDPDV.CANCELADO, 'N') <> 'S') "
                              "LEFT JOIN PRODUTO ON (PRODUTO.CODPROD = VENDPDV.CODPROD)");
    if (!juncoes.isEmpty())
        sql += QLatin1Char(' ') + juncoes;
    sql += QStringLiteral(" WHERE (ENCERRA.CODEMPRESA BETWEEN :PEMPRESAINI AND :PEMPRESAFIM) "
                          "AND (COALESCE(ENCERRA.CANCELADO, 'N') <> 'S')");
    parametro("PEMPRESAINI", f.empresaIni);
    parametro("PEMPRESAFIM", f.empresaFim);
    parametro("PDATAINI", f.dataIni);
    parametro("PDATAFIM", f.dataFim);
    if (itens && (!f.horaIni.isEmpty() || !f.horaFim.isEmpty())) {
        sql +=
            QStringLiteral(" AND (((ENCERRA.DT_MOVIMENTO = :PDATAINI) AND (VENDPDV.HORAMOV >= :PHORAINI)) "
                           "OR ((ENCERRA.DT_MOVIMENTO > :PDATAINI) AND (ENCERRA.DT_MOVIMENTO < :PDATAFIM)) "
                           "OR ((ENCERRA.DT_MOVIMENTO = :PDATAFIM) AND (VENDPDV.HORAMOV <= :PHORAFIM)))");
        parametro("PHORAINI", f.horaIni.isEmpty() ? QStringLiteral("00:00:00") : f.horaIni);
        parametro("PHORAFIM", f.horaFim.isEmpty() ? QStringLiteral("23:59:59") : f.horaFim);
    } else {
        sql += QStringLiteral(" AND (ENCERRA.DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM)");
    }
    auto filtro = [&](const QString &valor, const char *coluna, const char *nome) {
        if (valor.isEmpty())
            return;
        sql += QStringLiteral(" AND (") + QLatin1String(coluna) + QStringLiteral(" = :") +
               QLatin1String(nome) + QLatin1Char(')');
        parametro(nome, valor);
    };
    filtro(f.turno, "ENCERRA.CODTURNO", "PCODTURNO");
    filtro(f.vendedor, "ENCERRA.CODVENDEDOR", "PCODVENDEDOR");
    filtro(f.maquina, "ENCERRA.MAQUINA", "PMAQUINA");
    filtro(f.cliente, itens && !f.clienteDoCupom ? "VENDPDV.CODCLIENTE" : "ENCERRA.CODCLIENTE",
           "PCODCLIENTE");
    if (itens) {
        filtro(f.grupo, "PRODUTO.CODGRUPO", "PCODGRUPO");
        filtro(f.produto, "VENDPDV.CODPROD", "PCODPROD");
    }
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" AND (") + condicoes + QLatin1Char(')');
    if (!ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordem;
    c.sql = sql;
    return c;
}

} // namespace relatorios
