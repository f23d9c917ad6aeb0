#pragma once

#include "printing/PrintFast.h"

#include <QString>

#include <functional>

namespace db {
class Conexao;
}

namespace impressao {

// Shows what the engine's jobs had to tell (TPrintFast::avisos), each in its box, and leaves none;
// a form that runs a job itself calls it when the job could not start and when it ends.
void mostraAvisosImpressao(TPrintFast &pf);

// The report protocol every text report follows: the print-destination prompt ("C" stops, "V"
// previews, anything else prints), the printer set-up of the report's stored settings and the
// program's estadoImpressao(), the lines written by `corpo`, a last page break when `paginaFinal`,
// the end of the job and its warnings. False when the user cancelled or the job could not start.
// `prepara` sets the report's own engine properties (header, width) before the set-up.
bool FExecutaRelatorioTexto(const QString &relatorio, const std::function<void(TPrintFast &)> &prepara,
                            const std::function<void(TPrintFast &)> &corpo, bool paginaFinal = true);
// The same with the settings read through the caller's connection.
bool FExecutaRelatorioTexto(db::Conexao &conexao, const QString &relatorio,
                            const std::function<void(TPrintFast &)> &prepara,
                            const std::function<void(TPrintFast &)> &corpo, bool paginaFinal = true);

// Connects the register lists and the agenda printout of the shell to this engine.
void instalaRelatoriosShell();

} // namespace impressao
