#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosUsuarios()
{
    return {
        {QStringLiteral("Usuarios_ResumoSenhas"),
         [](Esquema &e) {
             // Passwords are kept only as salted hashes; the old SENHA column stays empty.
             e.campos(QStringLiteral("CADUSUA"), {{"SENHAHASH", "VARCHAR200"}});
             e.campos(QStringLiteral("PARACAD"), {{"SENHALIBHASH", "VARCHAR200"}});
         }},
    };
}

} // namespace dbupdate
