#include "Administrador.h"

#include "Usuarios.h"

namespace seguranca {

bool FUsuarioAdministrador(const QString &usuario)
{
    return usuario.trimmed().compare(QLatin1String(UsuarioAdmin), Qt::CaseInsensitive) == 0;
}

} // namespace seguranca
