#pragma once
// The generator form's parameter fields made by TFGRelMontaFiltros: installed at start as the
// form's field builder.

namespace relatorios::consultas {

void instalaCamposFiltros();

} // namespace relatorios::consultas
