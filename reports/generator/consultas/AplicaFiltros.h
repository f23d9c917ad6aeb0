#pragma once
// The layout's filter rows (GREL_LAYOUTS_FILTROS) put on one of its datasets: "Qy" rows bind the
// dataset's parameters to run-time parameter values, the others make up its row filter.

#include "reports/generator/consultas/ConjuntoDados.h"
#include "reports/generator/consultas/FiltrosLayout.h"

namespace relatorios::consultas {

// Each "Qy" row names a parameter of the dataset (CAMPOTABELA; one the dataset lacks throws
// ErroDefinicao whatever its value) and, when the run-time parameter PARAMETRO1 exists, binds it to
// that value (a parameter missing from `valores` stays as it was); then the filter of the other
// rows is set.
void PAplicaFiltros(IConjuntoDados &conjunto, const QString &abrevQuery,
                    const std::vector<LinhaFiltro> &linhas, const ValoresParametros &valores);

} // namespace relatorios::consultas
