#pragma once

namespace app {

// The invoicing's NF-e and NFS-e issuers and its undo through the billing cancellation.
void instalaEmissoresNota();

} // namespace app
