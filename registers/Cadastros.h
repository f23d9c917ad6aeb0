#pragma once

// Company, fiscal, operation, partner and financial registers: the logic the forms call.
namespace cadastros {

// Adds this area's register descriptions to the program's one list (shell::todosCadastros).
void registraCadastros();

} // namespace cadastros
