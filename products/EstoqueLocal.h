#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The stock of one product in the storage locations a branch keeps stock in (ESTOQUELOCAL,
// LOCALIZACAOESTOQUEFILIAL), read only.
namespace produtos {

struct EstoqueNoLocal
{
    QString codLocal;
    QString descricao; // "code - description"
    Decimal estoque;   // every grade of the product in the location
};

struct EstoqueDaGrade
{
    QString descricao; // "grade - description" ("0000 - GRADE PADRÃO" for the standard grade)
    Decimal estoque;
};

// Each location enabled for the branch, in code order; a location without stock shows 0.
std::vector<EstoqueNoLocal> FEstoqueLocalizacoes(db::Conexao &conexao, const QString &codProduto,
                                                 const QString &codEmpresa);
// The product's grades in one location: the grades it has (PRODGRADE) and the standard grade.
std::vector<EstoqueDaGrade> FEstoqueGrades(db::Conexao &conexao, const QString &codProduto,
                                           const QString &codLocalizacao, const QString &codEmpresa);

} // namespace produtos
