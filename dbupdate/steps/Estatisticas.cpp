// What the index statistics' recompute records of each table.
#include "dbupdate/Estatisticas.h"
#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The rows a table had at its indexes' last recompute, the base its growth is measured from.
void registroDasEstatisticas(Esquema &e)
{
    e.tabela(QLatin1String(TabelaEstatisticas),
             QStringLiteral("TABELA VARCHAR(63) NOT NULL, LINHAS BIGINT NOT NULL, CALCULADO DATAHORA, "
                            "CONSTRAINT PK_ESTATISTICASBD PRIMARY KEY (TABELA)"));
}

} // namespace

std::vector<Passo> passosEstatisticas()
{
    return {
        {QStringLiteral("Estatisticas_Registro"), registroDasEstatisticas},
    };
}

} // namespace dbupdate
