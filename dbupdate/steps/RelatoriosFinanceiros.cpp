#include "dbupdate/Passos.h"

namespace dbupdate {

// The tables the financial reports read and nothing in the program writes.
std::vector<Passo> passosRelatoriosFinanceiros()
{
    return {
        // The cheque movement lists and filters the received cheques by their write-off date.
        {QStringLiteral("RelatoriosFinanceiros_BaixaChequesTerceiros"),
         [](Esquema &e) {
             e.campos(QStringLiteral("PRETERC"), {{"DT_BAIXA", "DATA"}});
         }},
        // The cheques of the pre-liquidations of receivables, filled from outside the program: a
        // database without them gets the table empty, so the cheque movement's mark finds nothing.
        {QStringLiteral("RelatoriosFinanceiros_ChequesPreLiquidacao"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("PRELIQCHE"), QStringLiteral("NUMPRELIQ INTEIRO"),
                      {{"CODBANCO", "VARCHAR4"},
                       {"AGENCIA", "VARCHAR5"},
                       {"CONTA", "VARCHAR15"},
                       {"NUMCHEQUE", "VARCHAR10"},
                       {"DT_EMISSAO", "DATA"},
                       {"DT_ENTRADA", "DATA"},
                       {"VALOR", "NUMERICO"},
                       {"SACADO", "VARCHAR60"},
                       {"CGCCPF", "VARCHAR20"},
                       {"BANDAMAGNETICA", "VARCHAR30"},
                       {"JUROS", "NUMERICO"}});
         }},
    };
}

} // namespace dbupdate
