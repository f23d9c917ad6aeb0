#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosUsuarios()
{
    return {
        {QStringLiteral("Usuarios_ResumoSenhas"),
         [](Esquema &e) {
             // Passwords are kept only as salted hashes; the old SENHA column stays empty.
             e.campos(QStringLiteral("CADUSUA"), {{"SENHAHASH", "VARCHAR200"}});
             e.campos(QStringLiteral("PARACAD"), {{"SENHALIBHASH", "VARCHAR200"}});
         }},
        {QStringLiteral("Usuarios_CamposCadastro"),
         [](Esquema &e) {
             // Permission flags and limits the register writes and the other areas read.
             e.campos(QStringLiteral("CADUSUA"), {{"PERCMAXDESCLIQ", "NUMERICO", "0"},
                                                  {"AUTORIZALIMCLI", "VARCHAR1", "'S'"},
                                                  {"LIBERATROCA", "VARCHAR1", "'N'"},
                                                  {"CODOPERCAUTORIZADOS", "BLOB50"},
                                                  {"USUARIOSDESCLIQ", "VARCHAR1", "'N'"},
                                                  {"GERENTE", "VARCHAR1", "'N'"},
                                                  {"TIPOSPEDIDOCANCELA", "VARCHAR20", "'51/55/56'"},
                                                  {"ALTERAPRECOORC", "VARCHAR1"},
                                                  {"PERCDESCMAX", "NUMERICO"},
                                                  {"PERCDESCMAXCART", "NUMERICO"},
                                                  {"PRAZOMEDIOMAX", "INTEIRO"},
                                                  {"CODEMPRESA", "VARCHAR2"},
                                                  {"AUTORIZAOC", "VARCHAR1"},
                                                  {"AUTORIZASOLIC", "VARCHAR1"},
                                                  {"AUTORIZADIRETA", "VARCHAR1"},
                                                  {"PODEBAIXARCHEQUE", "VARCHAR1", "'N'"},
                                                  {"PODEESTORNARCHEQUE", "VARCHAR1", "'N'"},
                                                  {"PODEALTERARNUMERODOVOID", "VARCHAR1", "'N'"},
                                                  {"TEMPOOCIOSO", "INTEIRO"},
                                                  {"TPVENDAAUTORIZADOS", "BLOB50"},
                                                  {"ATIVO", "VARCHAR1", "'S'"},
                                                  {"DIGITAL1", "BLOBBINARIO"},
                                                  {"DIGITAL2", "BLOBBINARIO"},
                                                  {"DIGITAL3", "BLOBBINARIO"},
                                                  {"ALTERADESCPRODORC", "VARCHAR1", "'S'"},
                                                  {"ALTERAPRECOLAUDOASSIS", "VARCHAR1", "'N'"},
                                                  {"PRECOSAALTERAR", "VARCHAR10", "'1/2/3/4/C/'"},
                                                  {"CODPERFILCE", "VARCHAR4"},
                                                  {"TPVENDAAUTORIZADOSORC", "BLOB50"},
                                                  {"APROVACONFERENCIAOC", "INTEIRO", "0"}});
             e.campo(QStringLiteral("CADUSUA"), QStringLiteral("IMPRIMEVENDAAPRAZO"),
                     QStringLiteral("VARCHAR1"), QStringLiteral("'S'"), true);
             // The access kind of a user in each system sharing the users.
             e.tabela(QStringLiteral("ACESSOMODULO"),
                      QStringLiteral("USUARIO VARCHAR10 NOT NULL, SISTEMAC VARCHAR3 NOT NULL, "
                                     "CONSTRAINT PK_ACESSOMODULO PRIMARY KEY (USUARIO, SISTEMAC)"),
                      {});
             e.campo(QStringLiteral("ACESSOMODULO"), QStringLiteral("TIPOACESSO"), QStringLiteral("INTEIRO"),
                     QStringLiteral("0"), true);
             e.tabela(QStringLiteral("CDOPERC_CADUSUA"),
                      QStringLiteral("CODOPER VARCHAR3 NOT NULL, USUARIO VARCHAR10 NOT NULL, "
                                     "CONSTRAINT PK_CDOPERC_CADUSUA PRIMARY KEY (USUARIO, CODOPER)"),
                      {});
             e.tabela(QStringLiteral("COMPRADOR"),
                      QStringLiteral("CODCOMPRADOR VARCHAR3 NOT NULL, "
                                     "CONSTRAINT PK_COMPRADOR PRIMARY KEY (CODCOMPRADOR)"),
                      {{"NOME", "VARCHAR50"}, {"LIMITESEMAUTORIZACAO", "NUMERICO"}, {"EMAIL", "VARCHAR100"}});
             e.indice(QStringLiteral("COMPRADOR2"), QStringLiteral("COMPRADOR"), QStringLiteral("NOME"));
             // Single-row sales parameters; the register reads whether serials are tracked.
             e.tabela(QStringLiteral("PARAVEN2"), QStringLiteral("RASTREASERIE VARCHAR1"), {});
         },
         [](db::Conexao &c) {
             Esquema::semeia(c, QStringLiteral("PARAVEN2"), QStringLiteral("RASTREASERIE"),
                             QStringLiteral("'N'"));
         }},
        // The fiscal-printer front end's operators, each tied to a user: the register does not delete
        // a user an operator names.
        {QStringLiteral("Usuarios_Operadores"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("OPERADOR"),
                      QStringLiteral("CODOPERADOR INTEIRO DEFAULT 0 NOT NULL, USUARIO VARCHAR10 NOT NULL, "
                                     "NOME VARCHAR50 NOT NULL"),
                      {{"ATIVO", "VARCHAR1", "'S'"}, {"CODCLIENTE", "VARCHAR8"}});
         }},
    };
}

} // namespace dbupdate
