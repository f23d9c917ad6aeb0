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

// The field of a refusal the release password lets through (a kit's component or a lot short): the
// form shows its text, asks the password and runs the check again with the text typed.
inline const QString kCampoSenhaLiberacao = QStringLiteral("SenhaLiberacao");

} // namespace faturamento
