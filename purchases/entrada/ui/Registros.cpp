#include "Registros.h"

namespace compras {

void instalaFormsCompras() {}

} // namespace compras
