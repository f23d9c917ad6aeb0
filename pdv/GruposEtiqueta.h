#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

// The product groups printed in layout 2 of the PDV printout (PARATLM.GrupoEtqProdPDV): kept as
// the quoted 3-character codes separated by commas, read back as a list of codes, and reaching
// SQL only as bound parameters.
namespace pdv {

// The 3-character codes of a stored text ("\"001\",\"014\""), in order, each once; anything else is
// skipped.
QStringList FLeGruposEtiqueta(const QString &gravado);
// The stored text of a list of codes; null (an empty QString) when there is none.
QString FGravaGruposEtiqueta(const QStringList &codigos);

// "<coluna> IN (:PGrupoEtq0, :PGrupoEtq1, ...)" for the codes, to bind with PLigaGruposEtiqueta;
// with no code, a condition no row meets.
QString FFiltroGruposEtiqueta(const QString &coluna, const QStringList &codigos);
void PLigaGruposEtiqueta(db::Comando &comando, const QStringList &codigos);

} // namespace pdv
