#pragma once

#include <QString>

#include <optional>

// Cell rules of the validated string grids that need no widgets.
namespace shell {

// A yes/no cell counts as marked when its trimmed text starts with "*", "S", "T" or "Y" (any case).
bool FTextoMarcado(const QString &texto);
// What a marked or unmarked cell stores.
QString FTextoMarcacao(bool marcada);

// A typed number (shell::FLeNumeroDigitado, with the mask's decimals) through the mask: "1.234,56",
// "12.5" and "12" with "#0.00" give "1234,56", "12,50" and "12,00". Empty when no number.
std::optional<QString> FNormalizaNumeroGrade(const QString &texto, const QString &mascara);

} // namespace shell
