#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosLogin()
{
    return {
        {QStringLiteral("Login_PeriodoCaixa"),
         [](Esquema &e) {
             // The open cash entry period of each branch, moved by every login.
             e.tabela(QStringLiteral("PERICXA"),
                      QStringLiteral(
                          "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PERICXA PRIMARY KEY (CODEMPRESA)"),
                      {{"DATAINI", "DATA"}, {"DATAFIM", "DATA"}});
             // Read by the login; the cash and accounting areas add the rest of their columns.
             e.tabela(QStringLiteral("PARACXA"), QStringLiteral("PERLANCAUT VARCHAR1"),
                      {{"DIASANTERIORES", "INTEIRO"}, {"DIASPOSTERIORES", "INTEIRO"}});
             e.tabela(QStringLiteral("PARACTB"), QStringLiteral("MASCARACTB VARCHAR20"),
                      {{"CONTASPORFILIAL", "VARCHAR1"}});
             e.campos(
                 QStringLiteral("CADUSUA"),
                 {{"ATIVO", "VARCHAR1", "'S'"}, {"TEMPOOCIOSO", "INTEIRO"}, {"SENHAHASH", "VARCHAR200"}});
             // The workstation's branch and the branch list offered to every user.
             e.campos(QStringLiteral("PARACAD"), {{"ACESSOFILIALLOCAL", "INTEIRO"},
                                                  {"FILIALLOCAL", "VARCHAR2"},
                                                  {"ABRIRCOMBOFILIAIS", "VARCHAR1"}});
         }},
    };
}

} // namespace dbupdate
