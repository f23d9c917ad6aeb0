#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

enum class Sentido
{
    Proximo,
    Anterior
};

// The key Próximo or Anterior shows from the current one, in key order: after the last comes the
// first and before the first the last. A current key no longer listed (deleted meanwhile) steps
// to the first or the last. Nothing on an empty list.
std::optional<QString> FChaveVizinha(const QStringList &chaves, const QString &atual, Sentido sentido);

} // namespace shell
