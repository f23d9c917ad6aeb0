#include "stock/Referencias.h"

namespace estoque {

std::vector<ProdutoReferencia> FListaReferencias(db::Conexao &cx, const QString &codEmpresa,
                                                 const QString &referencia)
{
    // Longer than the column: no product can have it (and the bound value would not fit).
    if (referencia.trimmed().size() > 20)
        return {};
    const db::Resultado r = cx.consultar(
        QStringLiteral(
            "SELECT P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA, P.PRECO, P.CAMPOLIVRE1 AS PROD_CAMPOLIVRE1, "
            "F.DESCRICAO AS DESC_CODFABRIC, P.REFFABRICANTE, P.CODPROD, SUM(C.ESTOQUE) AS ESTOQUE, "
            "P.CODLOCAL, "
            "P.GRADE FROM PRODUTO P LEFT JOIN COMPPROD C ON (P.CODPROD = C.CODPROD) "
            "LEFT JOIN CADFABR F ON (P.CODFABRIC = F.CODFABRIC) "
            "WHERE C.CODEMPRESA = :E AND P.ATIVO = 'S' AND P.REFERENCIA LIKE :R "
            "GROUP BY P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA, P.PRECO, P.CAMPOLIVRE1, F.DESCRICAO, "
            "P.REFFABRICANTE, P.CODPROD, P.CODLOCAL, P.GRADE ORDER BY P.REFERENCIA, P.CODPROD"),
        {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("R"), referencia.trimmed()}});
    std::vector<ProdutoReferencia> lista;
    for (const db::Linha &l : r) {
        ProdutoReferencia p;
        p.referencia = l.texto(u"REFERENCIA").trimmed();
        p.descricao = l.texto(u"DESCRICAO").trimmed();
        p.unidadeSaida = l.texto(u"UNIDADESAIDA").trimmed();
        p.preco = l.decimal(u"PRECO");
        p.marca = l.texto(u"PROD_CAMPOLIVRE1").trimmed();
        p.fabricante = l.texto(u"DESC_CODFABRIC").trimmed();
        p.refFabricante = l.texto(u"REFFABRICANTE").trimmed();
        p.codProd = l.texto(u"CODPROD").trimmed();
        p.estoque = l.decimal(u"ESTOQUE");
        p.codLocal = l.texto(u"CODLOCAL").trimmed();
        p.grade = int(l.inteiro(u"GRADE"));
        lista.push_back(p);
    }
    return lista;
}

QString
FPesquisaReferencia(db::Conexao &cx, const QString &codEmpresa, const QString &referencia,
                    const std::function<std::optional<int>(const std::vector<ProdutoReferencia> &)> &escolhe)
{
    const std::vector<ProdutoReferencia> lista = FListaReferencias(cx, codEmpresa, referencia);
    if (lista.empty())
        return {};
    const db::Resultado n = cx.consultar(
        // Products, not their grade rows, and only those the list can show: one product with two
        // grades, or beside an inactive one, is taken without asking.
        QStringLiteral(
            "SELECT COUNT(DISTINCT P.CODPROD) AS N FROM PRODUTO P LEFT JOIN COMPPROD C ON (P.CODPROD "
            "= C.CODPROD) WHERE P.REFERENCIA = :R AND C.CODEMPRESA = :E AND P.ATIVO = 'S'"),
        {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("R"), referencia.trimmed()}});
    if (n.primeira().inteiro(u"N") > 1) {
        const std::optional<int> linha = escolhe(lista);
        if (!linha || *linha < 0 || std::size_t(*linha) >= lista.size())
            return referencia;
        return lista[std::size_t(*linha)].codProd;
    }
    return lista.front().codProd;
}

} // namespace estoque
