#pragma once

#include <QString>

// The stock-ledger movement types: their display names and the rule that tells entries from exits.
namespace estoque {

// The name of a movement type as the movement history shows it (trailing blank included, "Saida "
// for "51" and "54"); the empty text for a code without a name.
QString FDescTipoMovEstoque(const QString &tipoMov);

// True for an entry: every type up to and including "50", compared as text; above it an exit.
bool FTipoMovEntrada(const QString &tipoMov);

} // namespace estoque
