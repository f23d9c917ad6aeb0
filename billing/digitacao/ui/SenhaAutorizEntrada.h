#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace db {
class Conexao;
}

namespace faturamento {

// The release prompt of the entry ("Informe a Senha de Liberação"), for ProdutosAutorizados'
// FAutorizQteProd(s): true once the release password was typed, false when cancelled.
std::function<bool()> senhaAutorizEntrada(QWidget *pai, db::Conexao &conexao);
// The same prompt, asked until the text is the release password: that text, for the logic to run again
// with; none when cancelled.
std::optional<QString> digitaSenhaAutorizEntrada(QWidget *pai, db::Conexao &conexao);

} // namespace faturamento
