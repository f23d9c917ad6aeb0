#pragma once

#include <QChar>

namespace shell {

// Character codes as the stored texts and files of the Windows installations have them
// (code page 1252). A character outside it gives '?'; the five codes the code page leaves
// undefined map to themselves, so every code 0..255 goes there and back.
int codigoCp1252(QChar c);
QChar caractereCp1252(int codigo);

} // namespace shell
