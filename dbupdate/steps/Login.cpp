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
        // A new database has no cash parameters and nobody keeps its periods: the login opens the
        // branch's period itself, from a week before the movement date to the day after it. A
        // database whose periods are kept elsewhere (PERICXA rows of its own) is left alone.
        {QStringLiteral("Login_PeriodoCaixaAutomatico"), [](Esquema &) {},
         [](db::Conexao &c) {
             c.executarDireto(QStringLiteral(
                 "INSERT INTO PARACXA (PERLANCAUT, DIASANTERIORES, DIASPOSTERIORES) SELECT 'S', 7, 1 FROM "
                 "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARACXA) AND NOT EXISTS (SELECT 1 FROM "
                 "PERICXA)"));
         }},
    };
}

} // namespace dbupdate
