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
        // The collection expenses of receivable titles, filled from outside the program; the receivables
        // due add them per title. Their key comes from the generator (trigger DESPESASDECOBRANCA_BI0).
        {QStringLiteral("RelatoriosFinanceiros_DespesasDeCobranca"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("DESPESASDECOBRANCA"),
                      QStringLiteral(
                          "ID INTEIRO DEFAULT 0 NOT NULL, CODEMPRESA CHAR2 NOT NULL, CODDOCTO CHAR15 NOT "
                          "NULL, TIPODOCTO CHAR2 NOT NULL, CODCLIENTE CHAR8 NOT NULL, DATA DATA NOT NULL, "
                          "CODBANCO VARCHAR4, CODRETBAN VARCHAR2, CODMOTIVO VARCHAR2, CODTIPOLAN VARCHAR3, "
                          "VALOR NUMERICO, CONSTRAINT PK_DESPESASDECOBRANCA PRIMARY KEY (ID)"));
             e.gerador(QStringLiteral("G_DESPESASDECOBRANCA"));
             e.indice(QStringLiteral("DESPESASDECOBRANCA_IDX1"), QStringLiteral("DESPESASDECOBRANCA"),
                      QStringLiteral("CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, DATA"));
         }},
        // The receivables due show the phone of a cheque in the header of a client who has only cheques.
        {QStringLiteral("RelatoriosFinanceiros_TelefoneChequesTerceiros"),
         [](Esquema &e) {
             e.campos(QStringLiteral("PRETERC"), {{"TELEFONE", "VARCHAR20"}});
         }},
    };
}

} // namespace dbupdate
