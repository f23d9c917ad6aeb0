#pragma once

// Optical prescriptions: the prescriptions of a lens order, doctors, lens allocation and printouts: the forms
// of this area.
namespace receitas {

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsReceitas();

} // namespace receitas
