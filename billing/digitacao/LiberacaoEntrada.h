#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Conexao;
}

// The release password the entry asks before it lets a quantity past stock: the installation's
// release password, checked by the security service (none configured releases nothing).
namespace faturamento {

// FSenhaAutoriz over the security service: `pergunta` asks the text (nullopt when cancelled), a
// wrong one is told through `informa` ("Senha de liberação incorreta!") and asked again.
bool FSenhaAutorizEntrada(db::Conexao &conexao, const std::function<std::optional<QString>()> &pergunta,
                          const std::function<void(const QString &)> &informa);

} // namespace faturamento
