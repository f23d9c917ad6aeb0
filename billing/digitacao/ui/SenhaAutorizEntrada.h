#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace db {
class Conexao;
}

namespace faturamento {

// The release prompt of the entry ("Informe a Senha de Liberação"), asked until the text is the release
// password: that text, for the logic to run again with; none when cancelled.
std::optional<QString> digitaSenhaAutorizEntrada(QWidget *pai, db::Conexao &conexao);

} // namespace faturamento
