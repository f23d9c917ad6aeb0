#pragma once

namespace app {

// The dialogs that ask the A1 certificate's password and the proxy's password the first time a signer
// or a transmission needs them in a run.
void instalaSenhaCertificado();

} // namespace app
