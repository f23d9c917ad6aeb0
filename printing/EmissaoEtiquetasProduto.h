#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

namespace impressao {

// The range and optional filters of the product label emission.
struct FiltroEtiquetaProduto
{
    bool numerica = false; // by code; else by description
    QString inicio, fim;
    QString grupo, subGrupo, fabricante, fornecedor, local;
};

struct ProdutoEtiqueta
{
    QString codProd, descricao, unidade;
};

// The products of the filter, by description or code. Every value is bound. Throws
// shell::ErroNegocio for a filter whose column the products table does not have.
std::vector<ProdutoEtiqueta> FAbreProdutos(db::Conexao &conexao, const FiltroEtiquetaProduto &filtro);

// A code typed in the grid: zero-padded to 6 and checked; `mensagem` says why it was refused.
struct ValidacaoProduto
{
    std::optional<ProdutoEtiqueta> produto;
    QString mensagem;
};
ValidacaoProduto FValidaProdutoGrade(db::Conexao &conexao, const QString &codigo);

// A label count typed in the grid; empty when accepted.
QString validaQuantidadeEtiquetas(const QString &texto);

} // namespace impressao
