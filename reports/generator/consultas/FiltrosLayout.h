#pragma once
// The filters a layout sets on one of its datasets (rows of GREL_LAYOUTS_FILTROS, the same columns
// as the groups' LinhaFiltro): the run-time parameter values enter as filter values at once, "Qy"
// rows name the dataset parameters they bind.

#include "reports/generator/consultas/Filtros.h"

namespace relatorios::consultas {

// Run-time parameter values by name (any case); a null is a parameter left blank.
using ValoresParametros = std::vector<std::pair<QString, db::Valor>>;

// PARAMETROn as the layout's condition writes it: 0 as written, 1 quoted, 2 the run-time parameter
// in filter form (dates mm/dd/yyyy unquoted, numbers with "." as the decimal point, anything else
// quoted), empty when it is missing or blank; any other kind empty.
QString FValorFiltroLayout(int tipoParam, const QString &parametro, const ValoresParametros &valores);
// The condition of one row, without braces; empty when its values are empty.
QString FCondicaoFiltro(const LinhaFiltro &linha, const ValoresParametros &valores);
// The dataset's filter text. A conjunction joins two conditions only, so a row with no condition
// of its own that has sub-conditions leaves none dangling. A RAMO cycle throws ErroDefinicao.
QString FMontaFiltroLayout(const QString &abrevQuery, const std::vector<LinhaFiltro> &linhas,
                           const ValoresParametros &valores);
// The "Qy" rows' bindings (dataset parameter, value) whose run-time parameter exists; the others
// leave their parameter as it was.
std::vector<std::pair<QString, db::Valor>> FLigacoesLayout(const std::vector<LinhaFiltro> &linhas,
                                                           const ValoresParametros &valores);

} // namespace relatorios::consultas
