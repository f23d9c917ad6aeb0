#include "ListasVenda.h"

namespace produtos {

std::optional<int> FTipoGradeProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return std::nullopt;
    return int(r.primeira().inteiro(u"GRADE"));
}

std::optional<ProdutoAtivo> FProdutoAtivoPorChave(db::Conexao &conexao, ChaveProduto chave,
                                                  const QString &valor)
{
    const QString coluna = chave == ChaveProduto::Codigo       ? QStringLiteral("CODPROD")
                           : chave == ChaveProduto::Referencia ? QStringLiteral("REFERENCIA")
                                                               : QStringLiteral("REFFABRICANTE");
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, PRECOPROMO, DATAINIPROMO, DATAFIMPROMO FROM "
            "PRODUTO WHERE %1 = :PCOD AND ATIVO IS DISTINCT FROM 'N'")
            .arg(coluna),
        {{QStringLiteral("PCOD"), valor}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ProdutoAtivo{l.texto(u"CODPROD"),    l.texto(u"DESCRICAO"),    l.texto(u"UNIDADESAIDA"),
                        l.decimal(u"PRECO"),    l.decimal(u"PRECOPROMO"), l.data(u"DATAINIPROMO"),
                        l.data(u"DATAFIMPROMO")};
}

db::Resultado FItensListaVendas(db::Conexao &conexao, int idLista, int opcaoPreco, const QString &codEmpresa)
{
    QString preco;
    switch (opcaoPreco) {
    case 2:
        preco = QStringLiteral("PRODUTO.PRECO2");
        break;
    case 3:
        preco = QStringLiteral("PRODUTO.PRECO3");
        break;
    case 5:
        preco = QStringLiteral("PRODUTO.PRECO4");
        break;
    case 6:
        preco = QStringLiteral("COMPPROD.PRECOCUSTO");
        break;
    case 7:
        preco = QStringLiteral("COMPPROD.PRECOMEDIO");
        break;
    default:
        preco = QStringLiteral("PRODUTO.PRECO");
    }
    // The branch's own cost and average price: without it a product came once per branch's price.
    return conexao.consultar(
        QStringLiteral(
            "SELECT PRODUTO.DESCRICAO AS NOMEPRODUTO, LISTAESCOLARI.CODGRADE, GRADE.DESCRICAO AS NOMEGRADE, "
            "PRODUTO.UNIDADESAIDA, PRODUTO.CODPROD, %1 AS PRECO, PRODUTO.PRECOPROMO, PRODUTO.DATAINIPROMO, "
            "PRODUTO.DATAFIMPROMO, LISTAESCOLARI.QUANTIDADE FROM LISTAESCOLARI INNER JOIN PRODUTO ON "
            "PRODUTO.CODPROD = LISTAESCOLARI.CODPRODUTO LEFT JOIN GRADE ON GRADE.CODGRADE = "
            "LISTAESCOLARI.CODGRADE "
            "LEFT JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPROD AND COMPPROD.CODGRADE = "
            "LISTAESCOLARI.CODGRADE AND COMPPROD.CODEMPRESA = :PCODEMPRESA WHERE LISTAESCOLARI.IDLISTA = "
            ":PIDLISTA "
            "ORDER BY PRODUTO.DESCRICAO")
            .arg(preco),
        {{QStringLiteral("PIDLISTA"), std::int64_t(idLista)}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
}

std::optional<ProdutoNaFilial> FProdutoNaFilial(db::Conexao &conexao, const QString &codProd,
                                                const QString &codEmpresa)
{
    const db::Resultado p = conexao.consultar(
        QStringLiteral(
            "SELECT PRODUTO.CODPROD, PRODUTO.PRECO, PRODUTO.ATIVO, PRODUTO.DESCRICAO, COMPPROD.ESTOQUE "
            "FROM PRODUTO LEFT JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPROD WHERE "
            "PRODUTO.CODPROD = :PCODPROD AND COMPPROD.CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (p.vazio())
        return std::nullopt;
    return ProdutoNaFilial{p.primeira().texto(u"DESCRICAO"), p.primeira().decimal(u"ESTOQUE"),
                           p.primeira().decimal(u"PRECO")};
}

} // namespace produtos
