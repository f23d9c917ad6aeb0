#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// What the counter's school lists and suggested products read of the products.
namespace produtos {

// PRODUTO.GRADE of the product; none when it does not exist.
std::optional<int> FTipoGradeProduto(db::Conexao &conexao, const QString &codProd);

struct ProdutoAtivo
{
    QString codProd, descricao, unidade;
    Decimal preco, precoPromo;
    QDate iniPromo, fimPromo;
};
enum class ChaveProduto
{
    Codigo,
    Referencia,
    ReferenciaFabricante
};
// The product whose code, reference or maker's reference is the value, unless inactive (ATIVO "N").
std::optional<ProdutoAtivo> FProdutoAtivoPorChave(db::Conexao &conexao, ChaveProduto chave,
                                                  const QString &valor);

// The items of a school list with their product, in the order of its description: NOMEPRODUTO,
// CODGRADE, NOMEGRADE, UNIDADESAIDA, CODPROD, PRECO (the column of the sale types' USARPRECO code
// `opcaoPreco`: 2 PRECO2, 3 PRECO3, 5 PRECO4, 6 the branch's cost, 7 its average price, else PRECO),
// PRECOPROMO, DATAINIPROMO, DATAFIMPROMO and QUANTIDADE.
db::Resultado FItensListaVendas(db::Conexao &conexao, int idLista, int opcaoPreco, const QString &codEmpresa);

struct ProdutoNaFilial
{
    QString descricao;
    Decimal estoque, preco;
};
// The product with its stock row in the branch; none without that row.
std::optional<ProdutoNaFilial> FProdutoNaFilial(db::Conexao &conexao, const QString &codProd,
                                                const QString &codEmpresa);

} // namespace produtos
