#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

// The sale-price columns a product has and a branch may override.
constexpr const char *precos[] = {"PRECO",          "PRECO2",          "PRECO3",          "PRECO4",
                                  "DESCRICAOPRECO", "DESCRICAOPRECO2", "DESCRICAOPRECO3", "DESCRICAOPRECO4",
                                  "LUCRO",          "LUCRO2",          "LUCRO3",          "LUCRO4",
                                  "DATAINIPROMO",   "DATAFIMPROMO",    "PRECOPROMO"};

QString tipoPreco(const char *coluna)
{
    const QLatin1String c(coluna);
    if (c.startsWith(QLatin1String("DESCRICAO")))
        return QStringLiteral("VARCHAR10");
    if (c.startsWith(QLatin1String("DATA")))
        return QStringLiteral("DATA");
    return QStringLiteral("NUMERICO");
}

} // namespace

// Base forms, search and listing configuration and agenda tables.
std::vector<Passo> passosTelas()
{
    return {
        {QStringLiteral("Telas_ConfPesquisa"),
         [](Esquema &e) {
             // One row per search grid: its columns in order, decimals, own-branch products only.
             e.tabela(
                 QStringLiteral("CONFPESQUISA"),
                 QStringLiteral("TABELA CHAR15 NOT NULL, CONSTRAINT PK_CONFPESQUISA PRIMARY KEY (TABELA)"),
                 {{"CAMPOS", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
                  {"DECIMAIS", "INTEIRO"},
                  {"SOMENTEFILIALATIVA", "VARCHAR1"}});
             // Read by the configuration form to decide whether the own-branch check shows.
             e.campo(QStringLiteral("PARACAD"), QStringLiteral("CODEMPRESAPROD"), QStringLiteral("VARCHAR1"));
         }},
        {QStringLiteral("Telas_VarCorel"),
         [](Esquema &e) {
             // The catalogue of listing columns. ORDEM and SELECIONADO are kept for older
             // databases; the working set itself lives with each workstation's listing form.
             e.tabela(QStringLiteral("VARCOREL"),
                      QStringLiteral(
                          "ORDPAD INTEIRO NOT NULL, TABELA VARCHAR30 NOT NULL, CAMPO VARCHAR30 NOT NULL, "
                          "NOMEFORM VARCHAR30 NOT NULL, "
                          "CONSTRAINT PK_VARCOREL PRIMARY KEY (ORDPAD, TABELA, CAMPO, NOMEFORM)"),
                      {{"DESCRICAO", "VARCHAR30"},
                       {"ORDEM", "INTEIRO"},
                       {"PADRAO", "VARCHAR1"},
                       {"SELECIONADO", "VARCHAR1"},
                       {"TAMANHO", "INTEIRO"},
                       {"MASCARA", "VARCHAR10"},
                       {"CALCULADO", "VARCHAR1"},
                       {"FORMULA", "VARCHAR50"},
                       {"TOTALCOL", "VARCHAR1"}});
             // Display order of one listing form.
             e.indice(QStringLiteral("VARCORE2"), QStringLiteral("VARCOREL"),
                      QStringLiteral("NOMEFORM, ORDPAD"));
         }},
        {QStringLiteral("Telas_Agenda"),
         [](Esquema &e) {
             // One row per user, day and slot (6..20 the hours, 99 the reminder).
             e.tabela(
                 QStringLiteral("AGENDA"),
                 QStringLiteral("USUARIO VARCHAR20 NOT NULL, DATAAGEN DATA NOT NULL, HORA INTEIRO NOT NULL, "
                                "CONSTRAINT PK_AGENDA PRIMARY KEY (USUARIO, DATAAGEN, HORA)"),
                 {{"OBRIGACAO", "BLOB50"}});
         }},
        {QStringLiteral("Telas_ProdutoPesquisa"),
         [](Esquema &e) {
             // What the product lookup reads of the product area's tables.
             e.tabela(
                 QStringLiteral("PRODUTO"),
                 QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)"),
                 {{"DESCRICAO", "VARCHAR60"},
                  {"REFERENCIA", "VARCHAR20"},
                  {"REFFABRICANTE", "VARCHAR20"},
                  {"ATIVO", "VARCHAR1"}});
             for (const char *c : precos)
                 e.campo(QStringLiteral("PRODUTO"), QLatin1String(c), tipoPreco(c));
             e.tabela(QStringLiteral("PRODGRADE"),
                      QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                                     "CONSTRAINT PK_PRODGRADE PRIMARY KEY (CODPROD, CODGRADE)"),
                      {{"CODBARRA", "VARCHAR20"}});
             e.tabela(QStringLiteral("PRECOFILIAL"),
                      QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CODPROD CHAR6 NOT NULL, "
                                     "CONSTRAINT PK_PRECOFILIAL PRIMARY KEY (CODEMPRESA, CODPROD)"),
                      {});
             for (const char *c : precos)
                 e.campo(QStringLiteral("PRECOFILIAL"), QLatin1String(c), tipoPreco(c));
             e.campo(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLEGRADE"), QStringLiteral("VARCHAR1"));
         }},
        {QStringLiteral("Telas_ContasContabeis"),
         [](Esquema &e) {
             // What the account picker reads of the chart of accounts.
             e.tabela(
                 QStringLiteral("CONTACT"),
                 QStringLiteral("CONTAREDU INTEIRO NOT NULL, CONSTRAINT PK_CONTACT PRIMARY KEY (CONTAREDU)"),
                 {{"CONTAANAL", "VARCHAR20"},
                  {"DESCRICAO", "VARCHAR50"},
                  {"NATLANCAMENTOS", "VARCHAR1"},
                  {"NATSALDO", "VARCHAR1"},
                  {"ANALSINT", "VARCHAR1"},
                  {"GRAU", "INTEIRO"},
                  {"CODEMPRESA", "VARCHAR2"}});
         }},
        // What the materials search shows beside a material: its stock and prices in the branch and
        // its group's description.
        {QStringLiteral("Telas_MateriaisPesquisa"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("COMPMATERIAL"),
                      QStringLiteral("CODMAT CHAR6 NOT NULL, CODEMPRESA VARCHAR2 NOT NULL, "
                                     "CONSTRAINT PK_COMPMATERIAL PRIMARY KEY (CODMAT, CODEMPRESA)"),
                      {{"ESTOQUE", "NUMERICO"},
                       {"PRECOCUSTO", "NUMERICO"},
                       {"PRECOMEDIO", "NUMERICO"},
                       {"QUANTBLOQUEADA", "NUMERICO"}});
             e.tabela(QStringLiteral("GRUPOMATERIAIS"),
                      QStringLiteral("CODGRUPOMAT VARCHAR3 NOT NULL, "
                                     "CONSTRAINT PK_GRUPOMATERIAIS PRIMARY KEY (CODGRUPOMAT)"),
                      {{"CODSUBGRUPOMAT", "VARCHAR3"}, {"DESCRICAO", "VARCHAR60"}});
             e.tabela(QStringLiteral("MATERIAIS"),
                      QStringLiteral("CODMAT CHAR6 NOT NULL, CONSTRAINT PK_MATERIAIS PRIMARY KEY (CODMAT)"),
                      {{"CODGRUPOMAT", "VARCHAR3"}});
         }},
    };
}

} // namespace dbupdate
