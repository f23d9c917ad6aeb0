#pragma once

#include <functional>

class QWidget;

namespace db {
class Conexao;
}

namespace faturamento {

// The release prompt of the entry ("Informe a Senha de Liberação"), for ProdutosAutorizados'
// FAutorizQteProd(s): true once the release password was typed, false when cancelled.
std::function<bool()> senhaAutorizEntrada(QWidget *pai, db::Conexao &conexao);

} // namespace faturamento
