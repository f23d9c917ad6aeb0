#pragma once

#include "printing/PrintFast.h"

#include <QString>

#include <functional>

namespace db {
class Conexao;
}

namespace impressao {

// The report protocol every text report follows: the print-destination prompt ("C" stops, "V"
// previews, anything else prints), the printer set-up of the report's stored settings, the
// lines written by `corpo`, a last page break when `paginaFinal`, and the end of the job. False
// when the user cancelled. `prepara` sets the report's own engine properties (header, width)
// before the set-up.
bool FExecutaRelatorioTexto(const QString &relatorio, const std::function<void(TPrintFast &)> &prepara,
                            const std::function<void(TPrintFast &)> &corpo, bool paginaFinal = true);
// The same with the settings read through the caller's connection.
bool FExecutaRelatorioTexto(db::Conexao &conexao, const QString &relatorio,
                            const std::function<void(TPrintFast &)> &prepara,
                            const std::function<void(TPrintFast &)> &corpo, bool paginaFinal = true);

// Connects the register lists and the agenda printout of the shell to this engine.
void instalaRelatoriosShell();

} // namespace impressao
