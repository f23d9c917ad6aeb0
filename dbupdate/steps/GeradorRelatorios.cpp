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
        // The report layouts: datasets, run-time parameters, filters, bands, their fields and group
        // formulas; rows are entered from outside the program, which only reads them.
        {QStringLiteral("GeradorRelatorios_Layouts"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("GREL_LAYOUTS"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, CONSTRAINT PK_GREL_LAYOUTS PRIMARY KEY "
                                     "(CODLAYOUT)"),
                      {{"DESCRICAO", "VARCHAR60"},
                       {"LINHASPAGINA", "INTEIRO"},
                       {"COLUNASPAGINA", "INTEIRO"},
                       {"USUARIO", "VARCHAR10"}});
             e.tabela(QStringLiteral("GREL_LAYOUTS_QUERIES"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, ABREVQUERY CHAR20 NOT NULL, CONSTRAINT "
                                     "PK_GREL_LAYOUTS_QUERIES PRIMARY KEY (CODLAYOUT, ABREVQUERY)"),
                      {{"CODQUERY", "NUMERICO"}});
             e.tabela(QStringLiteral("GREL_LAYOUTS_PARAM"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, PARAMETRO CHAR20 NOT NULL, CONSTRAINT "
                                     "PK_GREL_LAYOUTS_PARAM PRIMARY KEY (CODLAYOUT, PARAMETRO)"),
                      {{"SEQUENCIA", "INTEIRO"},
                       {"TIPOPARAM", "VARCHAR1"},
                       {"TAMANHO", "INTEIRO"},
                       {"DESCRICAO", "VARCHAR60"},
                       {"TABELALOOKUP", "VARCHAR20"},
                       {"CHAVELOOKUP", "VARCHAR20"},
                       {"CAMPOLISTAGEM", "VARCHAR20"}});
             e.tabela(QStringLiteral("GREL_LAYOUTS_FILTROS"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, ABREVQUERY CHAR20 NOT NULL, CODFILTRO "
                                     "INTEIRO NOT NULL, CONSTRAINT PK_GREL_LAYOUTS_FILTROS PRIMARY KEY "
                                     "(CODLAYOUT, ABREVQUERY, CODFILTRO)"),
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
             e.tabela(QStringLiteral("GREL_LAYOUTS_BANDAS"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, CODBANDA INTEIRO NOT NULL, CONSTRAINT "
                                     "PK_GREL_LAYOUTS_BANDAS PRIMARY KEY (CODLAYOUT, CODBANDA)"),
                      {{"CODBANDAPAI", "INTEIRO"},
                       {"TIPOBANDA", "INTEIRO"},
                       {"IMPRIME", "VARCHAR1"},
                       {"ALTURABANDA", "INTEIRO"},
                       {"BORDASUP", "INTEIRO"},
                       {"BORDAINF", "INTEIRO"}});
             e.tabela(QStringLiteral("GREL_LAYOUTS_BANDAS_CAMPOS"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, CODBANDA INTEIRO NOT NULL, CODCAMPO "
                                     "INTEIRO NOT NULL, CONSTRAINT PK_GREL_LAYOUTS_BANDAS_CAMPOS PRIMARY KEY "
                                     "(CODLAYOUT, CODBANDA, CODCAMPO)"),
                      {{"ABREVQUERY", "VARCHAR20"},
                       {"CAMPO", "BLOB50"},
                       {"OPERACAO", "VARCHAR1"},
                       {"TIPO", "VARCHAR1"},
                       {"MASCARA", "VARCHAR30"},
                       {"LINHA", "INTEIRO"},
                       {"COLUNA", "INTEIRO"},
                       {"ALTURA", "INTEIRO"},
                       {"LARGURA", "INTEIRO"},
                       {"ALINHAMENTO", "VARCHAR1"}});
             e.tabela(QStringLiteral("GREL_LAYOUTS_BANDAS_AGRUP"),
                      QStringLiteral("CODLAYOUT INTEIRO NOT NULL, CODBANDA INTEIRO NOT NULL, CODAGRUP "
                                     "INTEIRO NOT NULL, CONSTRAINT PK_GREL_LAYOUTS_BANDAS_AGRUP PRIMARY KEY "
                                     "(CODLAYOUT, CODBANDA, CODAGRUP)"),
                      {{"FORMULA", "BLOB50"}});
         }},
    };
}

} // namespace dbupdate
