// What the update register keeps of a step that failed: the table and column it was on and
// Firebird's error, in the step's own row, until the run that completes it.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosAtualizacaoBD()
{
    return {
        {QStringLiteral("AtualizacaoBD_RelatorioFalhas"),
         [](Esquema &e) {
             e.campos(QLatin1String(AtualizadorBanco::TabelaRegistro),
                      {{"TABELA", "VARCHAR(63)"}, {"CAMPO", "VARCHAR(63)"}, {"FALHA", "VARCHAR(2000)"}});
         }},
    };
}

} // namespace dbupdate
