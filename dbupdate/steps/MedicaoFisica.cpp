#include "dbupdate/Passos.h"

namespace dbupdate {

// Tank gauge tables and physical tank measurements. The gauge table is looked up by value:
// capacity in whole litres, diameter and length exact to three decimals, the height as its
// three-digit text.
std::vector<Passo> passosMedicaoFisica()
{
    return {
        {QStringLiteral("MedicaoFisica_TabelaMedicao"),
         [](Esquema &e) {
             e.tabela("TABELAMEDICAO",
                      "CAPACIDADE INTEGER NOT NULL, DIAMETRO NUMERIC(15,3) NOT NULL, "
                      "COMPRIMENTO NUMERIC(15,3) NOT NULL, ALTURA CHAR(3) NOT NULL, "
                      "CONSTRAINT PK_TABELAMEDICAO PRIMARY KEY (CAPACIDADE, DIAMETRO, COMPRIMENTO, ALTURA)",
                      {{"LITRAGEM", "NUMERIC(18,3)"}});
         }},
        {QStringLiteral("MedicaoFisica_MedFisica"),
         [](Esquema &e) {
             e.tabela("MEDFISICA",
                      "CODEMPRESA VARCHAR2 NOT NULL, CODTANQUE VARCHAR5 NOT NULL, DTMEDICAO DATA NOT NULL, "
                      "CODTURNO VARCHAR2 NOT NULL, "
                      "CONSTRAINT PK_MEDFISICA PRIMARY KEY (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO)",
                      {{"HRMEDICAO", "VARCHAR5"},
                       {"LTMEDICAO", "NUMERIC(18,3)"},
                       {"ALTURA", "VARCHAR3"},
                       {"DOCUMENTO", "VARCHAR10"},
                       {"TIPOMOV", "VARCHAR2"},
                       {"ESTOQUEANT", "NUMERICO"}});
         }},
        // Kept for the installations that read it; nothing here writes it.
        {QStringLiteral("MedicaoFisica_MvMedFisica"),
         [](Esquema &e) {
             e.tabela(
                 "MVMEDFISICA",
                 "CODEMPRESA VARCHAR2 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                 "DTMOVIMENTO DATA NOT NULL, HRMOVIMENTO VARCHAR5 NOT NULL, "
                 "CONSTRAINT PK_MVMEDFISICA PRIMARY KEY (CODEMPRESA, CODPROD, CODGRADE, DTMOVIMENTO, "
                 "HRMOVIMENTO)",
                 {{"DOCUMENTO", "VARCHAR10"}, {"LTMOVIMENTO", "NUMERIC(18,3)"}, {"CODTURNO", "VARCHAR2"}});
         }},
    };
}

} // namespace dbupdate
