#include "Registros.h"

namespace entregas {

void instalaFormsEntregas() {}

} // namespace entregas
