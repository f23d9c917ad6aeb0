#include "InstalaSeguranca.h"

namespace seguranca {

// No item of the main menu tree opens these forms: the favourite menu builds its own items
// (PMontaMeuMenu), the password change and the idle lock belong to the login window and the
// fingerprint enrolment to the users register.
void instalaMeuMenu() {}

} // namespace seguranca
