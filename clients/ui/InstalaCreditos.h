#pragma once

// Puts the credit area's forms (credits, release of a blocked client, open-cheque search) in the
// main window's menu table; called once at start.
namespace clientes {

void instalaFormsCreditos();

} // namespace clientes
