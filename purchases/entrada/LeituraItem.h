#pragma once

#include "purchases/entrada/AuxiliosItem.h"
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/Impostos.h"
#include "purchases/entrada/ProdutoItem.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the item checks read of the database for the item on screen: the product found by the
// configured keys and what CodProdExit2 asks of it, the purchase order's rows of the product, the
// item as stored, the CST and CFOP codes registered. Every value is bound.
namespace compras {

struct ProdutoLido
{
    EntradaProdutoItem entrada;         // CodProdExit2's argument
    std::optional<db::Linha> produto{}; // the product's row, when found
    db::Resultado achados{};            // every product the key found (several share a reference)
    QString chave{};                    // the configured key that found it
};
// The typed code (product code, reference or manufacturer's reference) of the item in the model's mode.
ProdutoLido FLeProdutoItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codigo);

// The products a shared reference found, as the choice grid lists them (the principal supplier's free
// field, the manufacturer's name, the branch's stock of the working grade).
std::vector<ProdutoReferencia> FProdutosReferencia(db::Conexao &conexao, const QString &codEmpresa,
                                                   const db::Resultado &achados);

// The order's rows of the product (sums); none when the order does not list it.
struct LinhasOrdem
{
    OrdemDoProduto somas;
    Decimal precoUnit, aliqIpi, aliqIcms; // of its last row
};
std::optional<LinhasOrdem> FLeOrdemDoProduto(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &numeroOc, const QString &codProd);
// The product's quantity stored in this entry (every grade).
Decimal FQuantidadeGravadaItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd);
// Whether this entry (branch, invoice, supplier) holds items.
bool FEntradaTemItens(db::Conexao &conexao, const EntradaProdutos &e);

// The codes among those given that the CST (CODTRIBUT) and CFOP tables hold.
Cadastrados FCstsCadastrados(db::Conexao &conexao, const QString &ct);
Cadastrados FCfopsCadastrados(db::Conexao &conexao, const QStringList &cfops);

} // namespace compras
