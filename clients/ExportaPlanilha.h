#pragma once

#include "clients/ConsultaSelecao.h"

#include <QString>

// The client listing as a spreadsheet (.xlsx): the title row in bold, every cell bordered, the
// date columns as dates and the number columns as numbers with the decimals shown (an empty one
// stays empty), the rest (codes and CEPs among them) as text.
namespace clientes {

// Throws ErroNegocio with the reason when the file cannot be written.
void PExportaPlanilha(const QString &arquivo, const GradeClientes &grade);

} // namespace clientes
