#pragma once

#include "billing/regras/ImpostosItem.h"

#include <optional>

namespace db {
class Conexao;
}

// What CarregaImpostos reads, once per order (the settings, the client) or per product.
namespace faturamento {

// The product's tax sets, its ISS rate in `aliqIss`; none when the product is not registered.
struct ProdutoImpostosLido
{
    ProdutoImpostos produto;
    Decimal aliqIss;
    bool servico = false; // TIPOPROD "S"
};
std::optional<ProdutoImpostosLido> FProdutoImpostos(db::Conexao &conexao, const QString &codProd);
// The client's state, delivery state, person kind, registration, kind and segment; blank when none.
ClienteImpostos FClienteImpostos(db::Conexao &conexao, const QString &codCliente);
// PARAFAT.REGIAO00..03 and TRIBUNICAREGIAO00, PARACAD.ICMSPORREGIAO and ICMSPADRAO.
ParametrosImpostos FParametrosImpostos(db::Conexao &conexao);

} // namespace faturamento
