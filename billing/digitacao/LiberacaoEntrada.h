#pragma once

#include <QString>

namespace db {
class Conexao;
}

// The release password the entry asks before it lets a quantity past stock: the installation's
// release password, checked by the security service (none configured releases nothing).
namespace faturamento {

// Whether `senha`, typed by the clerk at the release prompt the form shows, is the release password.
// The text is only compared, never kept nor logged.
bool FSenhaAutorizEntrada(db::Conexao &conexao, const QString &senha);

} // namespace faturamento
