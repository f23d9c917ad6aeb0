#pragma once

#include "printing/ModeloRelatorio.h"

namespace impressao {

// Prints a template report on the workstation's printer, Copias times, or shows it in the print
// preview first when Visualizar. Answers the report's notices (names the data lacks); throws
// shell::ErroNegocio when the printer cannot be opened.
ResultadoRelatorio PImprimeModelo(const ModeloRelatorio &modelo, const DadosRelatorio &dados, int copias,
                                  bool visualizar);

} // namespace impressao
