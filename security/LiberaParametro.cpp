#include "LiberaParametro.h"

namespace seguranca {

std::function<bool(const QString &, bool)> &liberaParametroInstalado()
{
    static std::function<bool(const QString &, bool)> liberador;
    return liberador;
}

bool FLiberaParametro(const QString &chave, bool verificar)
{
    auto &liberador = liberaParametroInstalado();
    return liberador ? liberador(chave, verificar) : false;
}

} // namespace seguranca
