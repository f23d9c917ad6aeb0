#include "dbupdate/Passos.h"

namespace dbupdate {

// The stock ledger and the accounting balances written from several workstations at once.
std::vector<Passo> passosSaldos()
{
    return {
        // The account's count of takes, which the accounting writers take turns on.
        {QStringLiteral("Saldos_ContabilConcorrente"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("SALDOSCBCONTA"),
                      QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONTAANAL VARCHAR20 NOT NULL, "
                                     "CONSTRAINT PK_SALDOSCBCONTA PRIMARY KEY (CODEMPRESA, CONTAANAL)"),
                      {{"VEZES", "INTEIRO"}});
         }},
        // The ledger's agent takes ten characters: the column, under the same key (the writers'
        // parameters are their routines').
        {QStringLiteral("Saldos_AgenteComDezCaracteres"),
         [](Esquema &e) {
             // The server changes no column of a key in place: the key goes and comes back as it was.
             if (e.existeRestricao(QStringLiteral("PK_MVGERAL")))
                 e.executar(QStringLiteral("ALTER TABLE MVGERAL DROP CONSTRAINT PK_MVGERAL"));
             e.executar(QStringLiteral("ALTER TABLE MVGERAL ALTER CODIGOAGENTE TYPE VARCHAR10"));
             e.chavePrimaria(QStringLiteral("MVGERAL"), QStringLiteral("PK_MVGERAL"),
                             QStringLiteral("CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                                            "CODIGOAGENTE, TIPOMOV, DOCUMENTO"));
         },
         // The internal agent's rows (stock documents "A", shift closings "E") written cut to eight
         // zeros take the code their documents now look them up by, or altering or deleting such a
         // document would miss its row. Only the code moves: the row's balances stay as they are.
         [](db::Conexao &cx) {
             cx.executar(
                 QStringLiteral("UPDATE MVGERAL SET CODIGOAGENTE = :NOVO WHERE TIPOAGENTE IN ('A', 'E') "
                                "AND CODIGOAGENTE = :ANTIGO"),
                 {{QStringLiteral("NOVO"), QStringLiteral("0000000000")},
                  {QStringLiteral("ANTIGO"), QStringLiteral("00000000")}});
         }},
    };
}

} // namespace dbupdate
