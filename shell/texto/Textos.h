#pragma once

#include <QString>

namespace shell {

// The memo dialog's wrap: the text without trailing blanks is split into lines, each wrapped at
// the width after a blank, hyphen or tab (a word longer than the width is cut), joined again;
// trailing blanks and line ends are removed.
QString FQuebraLinhas(const QString &texto, int largura);

// The product-type letter of the product listing filter as the stored code:
// "T" → "R", "P" → "V", "I" → "I", "S" → "S", anything else empty.
QString FCodigoTipoProduto(const QString &letra);

} // namespace shell
