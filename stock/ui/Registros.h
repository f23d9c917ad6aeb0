#pragma once

// Stock: movement types, checks, serials and lots, movement history: the forms of this area.
namespace estoque {

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsEstoque();

} // namespace estoque
