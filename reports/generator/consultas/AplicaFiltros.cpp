#include "reports/generator/consultas/AplicaFiltros.h"

namespace relatorios::consultas {

void PAplicaFiltros(IConjuntoDados &conjunto, const QString &abrevQuery,
                    const std::vector<LinhaFiltro> &linhas, const ValoresParametros &valores)
{
    for (const LinhaFiltro &l : linhas)
        if (l.tipoRelacao.trimmed().compare(QLatin1String("Qy"), Qt::CaseInsensitive) == 0)
            conjunto.PConfereParametro(l.campoTabela);
    for (const auto &[parametro, valor] : FLigacoesLayout(linhas, valores))
        conjunto.PLigaParametro(parametro, valor);
    conjunto.PDefineFiltro(FMontaFiltroLayout(abrevQuery, linhas, valores));
}

} // namespace relatorios::consultas
