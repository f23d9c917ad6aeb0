#include "dbupdate/Passos.h"

#include <algorithm>

namespace dbupdate {

std::vector<Passo> passosLiberacao()
{
    return {
        {QStringLiteral("Liberacao_Alcadas"),
         [](Esquema &e) {
             // What the supervisor dialogs read; another area may have added some already.
             e.campos(QStringLiteral("CADUSUA"), {{"GERENTE", "VARCHAR1", "'N'"},
                                                  {"LIBERATROCA", "VARCHAR1", "'N'"},
                                                  {"PERCDESCMAX", "NUMERICO"},
                                                  {"PERCDESCMAXCART", "NUMERICO"},
                                                  {"PRAZOMEDIOMAX", "INTEIRO"},
                                                  {"DIGITAL1", "BLOBBINARIO"},
                                                  {"DIGITAL2", "BLOBBINARIO"},
                                                  {"DIGITAL3", "BLOBBINARIO"}});
             e.campos(QStringLiteral("PARACAD"), {{"MODELOLEITORDIGITAL", "VARCHAR30"},
                                                  {"SOLICITASENHAALCADAPARAMETROS", "VARCHAR1"},
                                                  {"PRAZOMEDIOORC", "NUMERICO"}});
         }},
        {QStringLiteral("Liberacao_Pedidos"),
         [](Esquema &e) {
             const bool havia = e.existeTabela(QStringLiteral("LIBERAPEDIDO"));
             // Remote release requests; the approving side writes STATUS, APROVADOR and
             // DATAAPROVACAO.
             e.tabela(QStringLiteral("LIBERAPEDIDO"),
                      QStringLiteral("CODLIBERACAO VARCHAR8 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, "
                                     "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_LIBERAPEDIDO PRIMARY KEY "
                                     "(CODLIBERACAO, TIPOPEDIDO, CODEMPRESA)"),
                      {{"CODSENHA", "VARCHAR2"},
                       {"DATAREQ", "DATAHORA"},
                       {"STATUS", "VARCHAR1"},
                       {"DADOS", "BLOB50"},
                       {"APROVADOR", "VARCHAR10"},
                       {"DATAAPROVACAO", "DATAHORA"}});
             // Codes come from the generator, so two workstations never compute the same one;
             // it starts after the highest code already written.
             if (!e.existeGerador(QStringLiteral("G_LIBERAPEDIDO"))) {
                 qint64 maior = 0;
                 if (havia)
                     for (const db::Linha &l :
                          e.conexao().consultar(QStringLiteral("SELECT CODLIBERACAO FROM LIBERAPEDIDO")))
                         maior = std::max(maior, l.texto(u"CODLIBERACAO").trimmed().toLongLong());
                 e.gerador(QStringLiteral("G_LIBERAPEDIDO"), maior);
             }
         }},
    };
}

} // namespace dbupdate
