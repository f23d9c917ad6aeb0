#pragma once

namespace app {

// The dialog that asks the A1 certificate's password the first time a signer needs it in a run.
void instalaSenhaCertificado();

} // namespace app
