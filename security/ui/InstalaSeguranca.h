#pragma once

namespace seguranca {

// Plugs the login, the users' forms and the authorisation dialogs into the main window and the
// shared hooks. Called once by the program before the main window is shown.
void instalaFormsSeguranca();

// One per area, each in its own file.
void instalaLogin();
void instalaUsuarios();
void instalaMeuMenu();
void instalaLiberacao();

} // namespace seguranca
