#include "dbupdate/Passos.h"

namespace dbupdate {

// What the cash flows read of the company's own pre-dated cheques (the supplier, the day each is
// due, its amount and whether it was posted), the realised cash flow's work table and the caption of
// the cash balances.
std::vector<Passo> passosFluxoCaixa()
{
    return {
        {QStringLiteral("FluxoCaixa_ChequesEmitidos"),
         [](Esquema &e) {
             e.campos(QStringLiteral("PREDATA"), {{"CODFORNEC", "VARCHAR6"},
                                                  {"DT_ENTRADA", "DATA"},
                                                  {"VLRCHEQUE", "NUMERICO"},
                                                  {"LANCADO", "VARCHAR1"}});
             e.indice(QStringLiteral("PREDATA_ENTRADA"), QStringLiteral("PREDATA"),
                      QStringLiteral("DT_ENTRADA"));
         }},
        // The realised cash flow's work table: one per connection, kept until the connection ends,
        // so two workstations running it at once never empty or mix each other's rows.
        {QStringLiteral("FluxoCaixa_Realizado"),
         [](Esquema &e) {
             if (!e.existeTabela(QStringLiteral("FLUXOCX_REALIZADO")))
                 e.executar(QStringLiteral(
                     "CREATE GLOBAL TEMPORARY TABLE FLUXOCX_REALIZADO (DATAFLUXO DATE, CLIFOR VARCHAR1, "
                     "CODEMPRESA VARCHAR2, CODIGO VARCHAR8, TIPODOCTO VARCHAR2, CODDOCTO VARCHAR15, "
                     "VALOR NUMERICO, HISTORICO VARCHAR100, NUMORD VARCHAR12) ON COMMIT PRESERVE ROWS"));
         }},
        // The cash balances' caption, where a report tool listing the tables reads it.
        {QStringLiteral("FluxoCaixa_LegendaSaldosCaixa"),
         [](Esquema &e) {
             e.executar(QStringLiteral("COMMENT ON TABLE SALDOST IS 'Saldos do Caixa, por Dia'"));
         }},
    };
}

} // namespace dbupdate
