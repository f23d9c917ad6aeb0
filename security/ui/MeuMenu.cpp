#include "MeuMenu.h"

namespace seguranca {

void PMontaMeuMenu(db::Conexao &, const QString &, QMenuBar *, const QString &) {}

} // namespace seguranca
