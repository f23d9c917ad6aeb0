#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

// The product groups printed in layout 2 of the PDV printout (PARATLM.GrupoEtqProdPDV): kept as
// the quoted 3-character codes separated by commas, read back as a list of codes; the printout
// keeps the items of those groups as it reads them.
namespace pdv {

// The 3-character codes of a stored text ("\"001\",\"014\""), in order, each once; anything else is
// skipped.
QStringList FLeGruposEtiqueta(const QString &gravado);
// The stored text of a list of codes; null (an empty QString) when there is none.
QString FGravaGruposEtiqueta(const QStringList &codigos);

} // namespace pdv
