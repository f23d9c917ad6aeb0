#pragma once

namespace app {

// The invoicing's steps after the commit that print: the order in the entry's print mode (its credit
// checked there under VarianteLimiteCreditoNaImpressao), the invoices, the proposal or the order
// through the print prompt, and the duplicatas under PARATLM.EmiteDuplicataNaNF.
void instalaPosFaturamento();

} // namespace app
