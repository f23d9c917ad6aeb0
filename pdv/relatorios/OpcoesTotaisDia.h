#pragma once

#include "pdv/relatorios/TotaisDia.h"

#include <QString>

// The day totals' options the clerk asks to keep: section FPDVToDia of an ini file in the user's
// configuration folder, each "S" or "N" (a missing key reads "N"), the payment forms as their codes
// each followed by "/". The dates and the seller and user filters are never kept.
namespace pdv {

// The options file: "Filtros.ini" in the user's writable configuration folder (tests point it
// elsewhere).
QString &caminhoOpcoesTotaisDia();

// The options kept, into `filtros` (their other fields untouched). `comExcluidos`: the
// cancelled-orders choice is read only while its radio group is shown. Throws std::runtime_error
// when the file cannot be read.
void PCarregaFiltros(const QString &arquivo, FiltrosTotaisDia &filtros, bool comExcluidos);
// SalvarFiltros first; with it unchecked only that key is written, the others keep what they had.
// Throws std::runtime_error when the file cannot be written.
void PSalvaFiltros(const QString &arquivo, const FiltrosTotaisDia &filtros, bool comExcluidos);

} // namespace pdv
