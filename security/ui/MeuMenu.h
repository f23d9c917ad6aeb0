#pragma once

#include "shell/db/Conexao.h"

#include <QMenuBar>
#include <QString>

namespace seguranca {

// Rebuilds the favourite menu "M&eu Menu" as the first item of the main menu from the user's
// MEUMENU rows of that system. The login calls it after each login; parameter forms after saving.
void PMontaMeuMenu(db::Conexao &conexao, const QString &usuario, QMenuBar *menu, const QString &sistema);

} // namespace seguranca
