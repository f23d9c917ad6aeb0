#pragma once

// The purchase entry: the forms of this area.
namespace compras {

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsCompras();

} // namespace compras
