#pragma once

#include "products/CompanhiaProduto.h"

#include <functional>

class QWidget;

namespace db {
class Conexao;
}

// How the product form opens its companions. The child windows ask `fonte` for the product in
// focus each time they are activated, so they follow the form's current product.
namespace produtos {

using FonteProdutoEmFoco = std::function<ProdutoEmFoco()>;

// "Cadastro de Produto - > Relação de Fornecedores": refused with its warning while the product
// is being included or has no main supplier (nullptr then); otherwise opened or brought forward.
CompanhiaProduto *abreFornecedoresProduto(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto,
                                          FonteProdutoEmFoco fonte = {});

// "Inclusão de Imagens de Produtos": opened or brought forward on the product's picture.
CompanhiaProduto *abreFotoProduto(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto,
                                  FonteProdutoEmFoco fonte = {});

// "Estoque por Local": the product's stock in the current branch's locations, modal.
void abreEstoqueLocal(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto);

// "Configurações de Produto", modal; true when the settings were saved (the product form then
// reads them again).
bool abreConfiguracoesProduto(QWidget *pai, db::Conexao &conexao);

// Gives the product form's companion buttons these windows (TFCdProd::abreCompanhia).
void instalaCompanhiasProduto();

} // namespace produtos
