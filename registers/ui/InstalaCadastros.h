#pragma once

namespace cadastros {

// Registers the forms of the company, fiscal, parameter, partner and financial registers in the
// main window's menu table. Called once by the program before the main window is shown.
void instalaFormsCadastros();

// One per area, each in its own file.
void instalaEmpresa();
void instalaParametros();
void instalaFinanceiro();
void instalaParceiros();

} // namespace cadastros
