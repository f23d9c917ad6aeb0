#pragma once

// Gives the invoicing's completion steps the faces of the areas it does not include: the pumps' fills
// and the deliveries' log (called by registraAreas).
namespace app {

void instalaFacesFatura();

} // namespace app
