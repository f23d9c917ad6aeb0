#pragma once

namespace app {

// The invoicing's steps after the commit that print: the order in the entry's print mode and the
// invoices through the print prompt.
void instalaPosFaturamento();

} // namespace app
