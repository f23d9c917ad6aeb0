#pragma once

#include <QString>

class QWidget;

namespace shell {

// The current user's level on Form (by its objectName). Without a form: the active child
// window of the main window, else the application's active window; with neither, "0". A child
// window of the main window without access gets its push buttons disabled (tool buttons stay
// as they are); ADMIN and MESTRE get "3" without looking at any form.
void FNivelAcesso(QWidget *form, QString &nivel);

} // namespace shell
