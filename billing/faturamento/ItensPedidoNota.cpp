#include "billing/faturamento/ItensPedidoNota.h"

#include "products/Produto.h"
#include "shell/texto/Funcoes.h"

#include <map>

namespace faturamento {

namespace {

QString texto(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) ? l.texto(coluna) : QString();
}

Decimal decimal(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) ? l.decimal(coluna) : Decimal();
}

std::vector<ItemPedidoNota> le(const db::Resultado &r)
{
    std::vector<ItemPedidoNota> itens;
    itens.reserve(std::size_t(r.quantidade()));
    for (const db::Linha &l : r)
        itens.push_back(FItemPedidoNota(l));
    return itens;
}

void condicao(ConsultaMontada &c, const QString &valor, const char *coluna, const char *parametro)
{
    if (valor.trimmed().isEmpty())
        return;
    const QString p = QLatin1String(parametro);
    c.linhas << (c.parametros.empty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) +
                    QStringLiteral("(%1 = :%2)").arg(QLatin1String(coluna), p);
    c.parametros.push_back({p, valor});
}

QString zeros(const QString &valor, int tamanho)
{
    return valor.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(valor.trimmed(), tamanho);
}

} // namespace

ItemPedidoNota FItemPedidoNota(const db::Linha &l)
{
    ItemPedidoNota i;
    i.codEmpresa = texto(l, u"CODEMPRESA");
    i.tipoPedido = texto(l, u"TIPOPEDIDO");
    i.codPedido = texto(l, u"CODPEDIDO");
    i.codCliente = texto(l, u"CODCLIENTE");
    i.codProd = texto(l, u"CODPROD").trimmed();
    i.codGrade = texto(l, u"CODGRADE");
    i.quantidade = decimal(l, u"QUANTIDADE");
    i.precoUnit = decimal(l, u"PRECOUNIT");
    i.descontoVlr = decimal(l, u"DESCONTOVLR");
    i.aliqIpi = decimal(l, u"ALIQIPI");
    i.aliqIcm = decimal(l, u"ALIQICM");
    i.aliqIss = decimal(l, u"ALIQISS");
    i.baseIcm = decimal(l, u"BASEICM");
    i.qtdeUnidPadrao = decimal(l, u"QTDEUNIDPADRAO");
    i.codTribut = texto(l, u"CODTRIBUT");
    i.unidadeSaida = texto(l, u"UNIDADESAIDA");
    i.mensagemTrib = texto(l, u"MENSAGEMTRIB");
    i.cfop = texto(l, u"CFOP");
    i.codCsosn = texto(l, u"CODCSOSN");
    i.totalRateado = decimal(l, u"TOTALRATEADO");
    i.vlrBaseIcmsSt = decimal(l, u"VLRBASEICMSST");
    i.vlrIcmsSt = decimal(l, u"VLRICMSST");
    i.codProdAgrupado = texto(l, u"CODPRODAGRUPADO").trimmed();
    i.codAgrup = texto(l, u"CODAGRUP").trimmed();
    return i;
}

std::vector<ItemPedidoNota> FItensPedidoNota(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &tipoPedido, const QString &codPedido)
{
    ConsultaMontada c = FMontaSqlPedidoI(codEmpresa, tipoPedido, codPedido);
    c.linhas << QStringLiteral("ORDER BY CODPROD, CODGRADE");
    return le(c.roda(conexao));
}

ConsultaMontada FMontaSqlPedidoAgrupado(const QString &codEmpresa, const QString &tipoPedido,
                                        const QString &codPedido)
{
    // Both halves cast alike, so the union has one type per column.
    const QString filtro =
        QStringLiteral("WHERE (CODEMPRESA = :PCODEMPRESA) AND (TIPOPEDIDO = :PTIPOPEDIDO) AND "
                       "(CODPEDIDO = :PCODPEDIDO)");
    ConsultaMontada c;
    c.linhas
        << QStringLiteral("SELECT CAST(CODPRODAGRUPADO AS VARCHAR(6)) AS CODPROD, CODEMPRESA, TIPOPEDIDO, "
                          "CODPEDIDO, CODCLIENTE, CODGRADE,")
        << QStringLiteral(
               "CAST(AVG(ALIQIPI) AS DOUBLE PRECISION) AS ALIQIPI, CAST(AVG(ALIQICM) AS DOUBLE "
               "PRECISION) AS ALIQICM, CAST(AVG(ALIQISS) AS DOUBLE PRECISION) AS ALIQISS, CAST(AVG(BASEICM) "
               "AS DOUBLE PRECISION) AS BASEICM,")
        << QStringLiteral(
               "CAST(AVG(DESCONTOVLR) AS DOUBLE PRECISION) AS DESCONTOVLR, CODTRIBUT, UNIDADESAIDA, "
               "CAST(AVG(QTDEUNIDPADRAO) AS DOUBLE PRECISION) AS QTDEUNIDPADRAO, MENSAGEMTRIB, CFOP,")
        << QStringLiteral(
               "CAST(CASE WHEN COALESCE(SUM(QUANTIDADE), 0) = 0 THEN AVG(COALESCE(PRECOUNIT, 0) - "
               "COALESCE(DESCONTOVLR, 0)) ELSE SUM(CAST(QUANTIDADE AS DOUBLE PRECISION) * "
               "(COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0))) / SUM(QUANTIDADE) END AS DOUBLE "
               "PRECISION) AS PRECOUNIT,")
        << QStringLiteral("CAST(SUM(QUANTIDADE) AS DOUBLE PRECISION) AS QUANTIDADE, CAST(CODPRODAGRUPADO AS "
                          "VARCHAR(6)) AS CODAGRUP, CODCSOSN,")
        << QStringLiteral(
               "CAST(SUM(TOTALRATEADO) AS DOUBLE PRECISION) AS TOTALRATEADO, CAST(SUM(VLRBASEICMSST) AS "
               "DOUBLE PRECISION) AS VLRBASEICMSST, CAST(SUM(VLRICMSST) AS DOUBLE PRECISION) AS VLRICMSST")
        << QStringLiteral("FROM PEDIDOI") << filtro
        << QStringLiteral("AND (COALESCE(CODPRODAGRUPADO, '') <> '')")
        << QStringLiteral(
               "GROUP BY CODPRODAGRUPADO, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODGRADE, "
               "CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB, CFOP, CODCSOSN")
        << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT CAST(CODPROD AS VARCHAR(6)) AS CODPROD, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                          "CODCLIENTE, CODGRADE,")
        << QStringLiteral(
               "CAST(ALIQIPI AS DOUBLE PRECISION), CAST(ALIQICM AS DOUBLE PRECISION), CAST(ALIQISS AS "
               "DOUBLE PRECISION), CAST(BASEICM AS DOUBLE PRECISION),")
        << QStringLiteral(
               "CAST(DESCONTOVLR AS DOUBLE PRECISION), CODTRIBUT, UNIDADESAIDA, CAST(QTDEUNIDPADRAO AS "
               "DOUBLE PRECISION), MENSAGEMTRIB, CFOP,")
        << QStringLiteral("CAST(COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0) AS DOUBLE PRECISION),")
        << QStringLiteral(
               "CAST(QUANTIDADE AS DOUBLE PRECISION), CAST(COALESCE(CODPRODAGRUPADO, '') AS VARCHAR(6)), "
               "CODCSOSN,")
        << QStringLiteral("CAST(TOTALRATEADO AS DOUBLE PRECISION), CAST(VLRBASEICMSST AS DOUBLE PRECISION), "
                          "CAST(VLRICMSST AS DOUBLE PRECISION)")
        << QStringLiteral("FROM PEDIDOI") << filtro
        << QStringLiteral("AND (COALESCE(CODPRODAGRUPADO, '') = '')") << QStringLiteral("ORDER BY 1, 6");
    c.parametros.push_back({QStringLiteral("PCODEMPRESA"), zeros(codEmpresa, 2)});
    c.parametros.push_back({QStringLiteral("PTIPOPEDIDO"), tipoPedido});
    c.parametros.push_back({QStringLiteral("PCODPEDIDO"), zeros(codPedido, 8)});
    return c;
}

std::vector<ItemPedidoNota> PMontaSqlPedidoAgrupado(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &tipoPedido, const QString &codPedido)
{
    return le(FMontaSqlPedidoAgrupado(codEmpresa, tipoPedido, codPedido).roda(conexao));
}

ConsultaMontada FMontaSqlPedidoIAgrup(const QString &codEmpresa, const QString &tipoPedido,
                                      const QString &codPedido, const QString &codCliente,
                                      const QString &codProd, const QString &codGrade)
{
    // A weighted value over quantities that add up to 0 takes the plain average instead.
    const auto ponderado = [](const char *coluna) {
        return QStringLiteral("CASE WHEN COALESCE(SUM(QUANTIDADE), 0) = 0 THEN AVG(%1) ELSE "
                              "SUM(CAST(QUANTIDADE AS DOUBLE PRECISION) * %1) / SUM(QUANTIDADE) END")
            .arg(QLatin1String(coluna));
    };
    const auto porUnidade = [](const char *coluna) {
        return QStringLiteral("CASE WHEN COALESCE(SUM(QUANTIDADE), 0) = 0 THEN 0 ELSE "
                              "CAST(SUM(%1) AS DOUBLE PRECISION) / SUM(QUANTIDADE) END")
            .arg(QLatin1String(coluna));
    };
    ConsultaMontada c;
    c.linhas << QStringLiteral(
                    "SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, '0000' AS CODGRADE,")
             << QStringLiteral("AVG(ALIQIPI) AS ALIQIPI, AVG(ALIQICM) AS ALIQICM, AVG(ALIQISS) AS ALIQISS, "
                               "AVG(BASEICM) AS BASEICM,")
             << QStringLiteral("SUM(QUANTIDADE) AS QUANTIDADE,")
             << ponderado("PRECOUNIT") + QStringLiteral(" AS PRECOUNIT,")
             << ponderado("DESCONTOVLR") + QStringLiteral(" AS DESCONTOVLR,")
             << QStringLiteral(
                    "CODTRIBUT, UNIDADESAIDA, SUM(QTDEUNIDPADRAO) AS QTDEUNIDPADRAO, SUM(NUMPECAS) AS "
                    "NUMPECAS, MENSAGEMTRIB,")
             << ponderado("PRECOTABELA") + QStringLiteral(" AS PRECOTABELA,")
             << QStringLiteral("CFOP, SUM(TOTALITEM) AS TOTALITEM, SUM(TOTALRATEADO) AS TOTALRATEADO,")
             << QStringLiteral("CODPRODAGRUPADO, TIPOPRECO, CODTVENDA, CODCSOSN,")
             << porUnidade("VLRICMSST") + QStringLiteral(" AS VLRICMSST,")
             << porUnidade("VLRBASEICMSST") + QStringLiteral(" AS VLRBASEICMSST")
             << QStringLiteral("FROM PEDIDOI");
    condicao(c, zeros(codEmpresa, 2), "CODEMPRESA", "PCODEMPRESA");
    condicao(c, tipoPedido, "TIPOPEDIDO", "PTIPOPEDIDO");
    condicao(c, zeros(codPedido, 8), "CODPEDIDO", "PCODPEDIDO");
    condicao(c, codCliente, "CODCLIENTE", "PCODCLIENTE");
    condicao(c, codProd, "CODPROD", "PCODPROD");
    condicao(c, codGrade, "CODGRADE", "PCODGRADE");
    c.linhas << QStringLiteral("GROUP BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO,")
             << QStringLiteral("CODCLIENTE, CODPROD, CODTRIBUT,")
             << QStringLiteral("UNIDADESAIDA, MENSAGEMTRIB, CFOP,")
             << QStringLiteral("CODPRODAGRUPADO, TIPOPRECO, CODTVENDA, CODCSOSN")
             << QStringLiteral("ORDER BY CODPROD");
    return c;
}

std::vector<ItemPedidoNota> FItensGradesAgrupadas(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &tipoPedido, const QString &codPedido)
{
    return le(FMontaSqlPedidoIAgrup(codEmpresa, tipoPedido, codPedido).roda(conexao));
}

ItensPorTipo FSeparaItensServico(db::Conexao &conexao, const std::vector<ItemPedidoNota> &itens)
{
    ItensPorTipo r;
    std::map<QString, bool> servico;
    for (const ItemPedidoNota &i : itens) {
        auto it = servico.find(i.codProd);
        if (it == servico.end()) {
            const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, i.codProd);
            it = servico.emplace(i.codProd, p && p->tipoProd.trimmed().toUpper() == QLatin1String("S")).first;
        }
        (it->second ? r.servicos : r.produtos).push_back(i);
    }
    return r;
}

} // namespace faturamento
