#pragma once

#include <QString>

#include <functional>

namespace seguranca {

// A manager's release before a parameter form saves: true at once when verificar is set and
// PARACAD.SolicitaSenhaAlcadaParametros is not "S"; otherwise the "Senha de Alçada" dialog.
// The dialog installs itself at start (instalaFormsSeguranca); with nothing installed the
// release is refused, so a form never saves unchecked.
bool FLiberaParametro(const QString &chave, bool verificar);

// What FLiberaParametro runs; tests put a fake here.
std::function<bool(const QString &chave, bool verificar)> &liberaParametroInstalado();

} // namespace seguranca
