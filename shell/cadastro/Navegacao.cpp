#include "Navegacao.h"

namespace shell {

std::optional<QString> FChaveVizinha(const QStringList &chaves, const QString &atual, Sentido sentido)
{
    if (chaves.isEmpty())
        return std::nullopt;
    const qsizetype i = chaves.indexOf(atual);
    if (sentido == Sentido::Proximo)
        return chaves[(i + 1) % chaves.size()];
    return chaves[i <= 0 ? chaves.size() - 1 : i - 1];
}

} // namespace shell
