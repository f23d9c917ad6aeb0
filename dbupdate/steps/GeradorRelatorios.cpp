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
        // The stored queries and the query groups; rows are entered from outside the program.
        {QStringLiteral("GeradorRelatorios_Consultas"),
         [](Esquema &e) {
             const std::initializer_list<Coluna> parametros = {
                 {"SEQUENCIA", "INTEIRO"},      {"TIPOPARAM", "VARCHAR1"},     {"TAMANHO", "INTEIRO"},
                 {"DESCRICAO", "VARCHAR60"},    {"TABELALOOKUP", "VARCHAR30"}, {"CHAVELOOKUP", "VARCHAR30"},
                 {"CAMPOLISTAGEM", "VARCHAR30"}};
             e.tabela(
                 QStringLiteral("GREL_QUERY"),
                 QStringLiteral("CODQUERY INTEIRO NOT NULL, CONSTRAINT PK_GREL_QUERY PRIMARY KEY (CODQUERY)"),
                 {{"QUERYMANUAL", "VARCHAR1"},
                  {"QUERYOCULTO", "VARCHAR1"},
                  {"DESCRICAO", "VARCHAR60"},
                  {"TABELAPRINCIPAL", "VARCHAR30"},
                  {"QUERY", "BLOB50"},
                  {"USUARIO", "VARCHAR10"}});
             e.tabela(QStringLiteral("GREL_QUERY_PARAM"),
                      QStringLiteral("CODQUERY INTEIRO NOT NULL, PARAMETRO CHAR20 NOT NULL, CONSTRAINT "
                                     "PK_GREL_QUERY_PARAM PRIMARY KEY (CODQUERY, PARAMETRO)"),
                      parametros);
             e.tabela(
                 QStringLiteral("GREL_AGRUP"),
                 QStringLiteral("CODAGRUP INTEIRO NOT NULL, CONSTRAINT PK_GREL_AGRUP PRIMARY KEY (CODAGRUP)"),
                 {{"DESCRICAO", "VARCHAR60"}, {"QUERYPRINCIPAL", "INTEIRO"}, {"USUARIO", "VARCHAR10"}});
             e.tabela(QStringLiteral("GREL_AGRUP_QUERIES"),
                      QStringLiteral("CODAGRUP INTEIRO NOT NULL, ORDEMQUERY INTEIRO NOT NULL, CONSTRAINT "
                                     "PK_GREL_AGRUP_QUERIES PRIMARY KEY (CODAGRUP, ORDEMQUERY)"),
                      {{"OBRIGATORIO", "VARCHAR1"},
                       {"CODQUERY", "INTEIRO"},
                       {"RELACAO", "VARCHAR250"},
                       {"ABREVQUERY", "VARCHAR20"}});
             e.tabela(QStringLiteral("GREL_AGRUP_CAMPOS"),
                      QStringLiteral("CODAGRUP INTEIRO NOT NULL, ORDEMCAMPO INTEIRO NOT NULL, CONSTRAINT "
                                     "PK_GREL_AGRUP_CAMPOS PRIMARY KEY (CODAGRUP, ORDEMCAMPO)"),
                      {{"ABREVQUERY", "VARCHAR20"},
                       {"CAMPO", "BLOB50"},
                       {"OPERACAO", "VARCHAR1"},
                       {"TIPO", "VARCHAR1"},
                       {"MASCARA", "VARCHAR30"},
                       {"TAMANHO", "INTEIRO"},
                       {"NOMECAMPO", "VARCHAR20"}});
             e.tabela(QStringLiteral("GREL_AGRUP_PARAM"),
                      QStringLiteral("CODAGRUP INTEIRO NOT NULL, PARAMETRO CHAR20 NOT NULL, CONSTRAINT "
                                     "PK_GREL_AGRUP_PARAM PRIMARY KEY (CODAGRUP, PARAMETRO)"),
                      parametros);
             e.tabela(
                 QStringLiteral("GREL_AGRUP_FILTROS"),
                 QStringLiteral("CODAGRUP INTEIRO NOT NULL, ABREVQUERY CHAR20 NOT NULL, CODFILTRO INTEIRO "
                                "NOT NULL, CONSTRAINT PK_GREL_AGRUP_FILTROS PRIMARY KEY (CODAGRUP, "
                                "ABREVQUERY, CODFILTRO)"),
                 {{"RAMO", "INTEIRO"},
                  {"PREDEF", "INTEIRO"},
                  {"TIPORELACAO", "VARCHAR2"},
                  {"CAMPOTABELA", "VARCHAR50"},
                  {"TIPOFILTRO", "INTEIRO"},
                  {"TIPOPARAM1", "INTEIRO"},
                  {"TIPOPARAM2", "INTEIRO"},
                  {"PARAMETRO1", "VARCHAR50"},
                  {"PARAMETRO2", "VARCHAR50"},
                  {"DESCRICAO", "VARCHAR250"}});
         }},
    };
}

} // namespace dbupdate
