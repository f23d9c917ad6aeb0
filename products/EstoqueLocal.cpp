#include "EstoqueLocal.h"

namespace produtos {

std::vector<EstoqueNoLocal> FEstoqueLocalizacoes(db::Conexao &conexao, const QString &codProduto,
                                                 const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT L.CODLOCAL, L.CODLOCAL || ' - ' || COALESCE(L.DESCRICAO, '') AS DESCRICAO, "
                       "COALESCE(SUM(E.ESTOQUE), 0) AS ESTOQUE "
                       "FROM LOCPROD L "
                       "INNER JOIN LOCALIZACAOESTOQUEFILIAL F "
                       "ON F.CODLOCALIZACAO = L.CODLOCAL AND F.CODEMPRESA = :PCODEMPRESA "
                       "LEFT JOIN ESTOQUELOCAL E ON E.CODLOCALIZACAO = L.CODLOCAL "
                       "AND E.CODPRODUTO = :PCODPRODUTO AND E.CODEMPRESA = :PCODEMPRESA "
                       "GROUP BY L.CODLOCAL, L.DESCRICAO ORDER BY L.CODLOCAL"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PCODPRODUTO"), codProduto}});
    std::vector<EstoqueNoLocal> locais;
    for (const db::Linha &l : r)
        locais.push_back({l.texto(u"CODLOCAL"), l.texto(u"DESCRICAO"), l.decimal(u"ESTOQUE")});
    return locais;
}

std::vector<EstoqueDaGrade> FEstoqueGrades(db::Conexao &conexao, const QString &codProduto,
                                           const QString &codLocalizacao, const QString &codEmpresa)
{
    // A product without grades has no PRODGRADE row: its standard grade is listed all the same.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT E.CODGRADE || ' - ' || CASE "
                       "WHEN COALESCE(P.GRADE, 0) = 0 OR E.CODGRADE = '0000' THEN 'GRADE PADRÃO' "
                       "WHEN P.GRADE IN (1, 2) THEN COALESCE((SELECT G.DESCRICAO FROM GRADE G "
                       "WHERE G.CODGRADE = E.CODGRADE), '') "
                       "ELSE COALESCE((SELECT S.DESCSUBGRADE FROM SUBGRADE S WHERE S.TIPODIVISAO = 1 "
                       "AND S.CODSUBGRADE = SUBSTRING(E.CODGRADE FROM 1 FOR 2)), '') || "
                       "COALESCE((SELECT S.DESCSUBGRADE FROM SUBGRADE S WHERE S.TIPODIVISAO = 2 "
                       "AND S.CODSUBGRADE = SUBSTRING(E.CODGRADE FROM 3 FOR 2)), '') END AS DESCRICAO, "
                       "COALESCE(E.ESTOQUE, 0) AS ESTOQUE "
                       "FROM ESTOQUELOCAL E "
                       "INNER JOIN PRODUTO P ON P.CODPROD = E.CODPRODUTO "
                       "LEFT JOIN PRODGRADE PG ON PG.CODPROD = E.CODPRODUTO AND PG.CODGRADE = E.CODGRADE "
                       "WHERE E.CODPRODUTO = :PCODPRODUTO AND E.CODLOCALIZACAO = :PCODLOCALIZACAO "
                       "AND E.CODEMPRESA = :PCODEMPRESA AND (PG.CODGRADE IS NOT NULL OR E.CODGRADE = '0000') "
                       "ORDER BY 1"),
        {{QStringLiteral("PCODPRODUTO"), codProduto},
         {QStringLiteral("PCODLOCALIZACAO"), codLocalizacao},
         {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    std::vector<EstoqueDaGrade> grades;
    for (const db::Linha &l : r)
        grades.push_back({l.texto(u"DESCRICAO"), l.decimal(u"ESTOQUE")});
    return grades;
}

} // namespace produtos
