#pragma once

#include <QString>

namespace seguranca {

// Users' and release passwords are kept only as salted slow hashes (PBKDF2-HMAC-SHA256), in the
// text form "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". Nothing decodes them.
QString FGeraHashSenha(const QString &senha);

// Constant-time comparison against a stored hash; false for an empty or malformed hash.
bool FConfereSenha(const QString &senha, const QString &hashGravado);

// Whether a stored text is in the hash form (a database may still hold an empty password).
bool FEhHashSenha(const QString &texto);

// Cost of new hashes; tests lower it to keep thousands of logins fast.
int &iteracoesHashSenha();

} // namespace seguranca
