#pragma once

// What every area contributes to the program's shared lists, put together in one place: the
// program calls it at start and the structural tests call it to see what the program sees.
namespace app {

// Idempotent.
void registraAreas();

} // namespace app
