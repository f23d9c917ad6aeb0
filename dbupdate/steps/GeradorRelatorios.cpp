#include "dbupdate/Passos.h"

namespace dbupdate {

// The user functions of the report formulas; rows are entered from outside the program.
std::vector<Passo> passosGeradorRelatorios()
{
    return {
        {QStringLiteral("GeradorRelatorios_Funcoes"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("GREL_FUNCOES"),
                      QStringLiteral("NOMEFUNCAO CHAR16 NOT NULL, CONSTRAINT PK_GREL_FUNCOES PRIMARY KEY "
                                     "(NOMEFUNCAO)"),
                      {{"TIPOPARAM", "VARCHAR20"}, {"FORMULA", "BLOB50"}, {"DESCRICAO", "BLOB50"}});
         }},
    };
}

} // namespace dbupdate
