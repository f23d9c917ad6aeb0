#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

struct Coluna
{
    const char *nome;
    const char *tipo;
};

// Creates the table with its key (when missing) and adds each column it lacks. Tables of other
// areas get only the columns these routines read; their owners add the rest.
void tabela(Esquema &e, const QString &nome, const QString &chave, std::initializer_list<Coluna> colunas)
{
    e.tabela(nome, chave);
    for (const Coluna &c : colunas)
        e.campo(nome, QLatin1String(c.nome), QLatin1String(c.tipo));
}

} // namespace

// Postal codes, currencies, client and seller checks.
std::vector<Passo> passosValidadores()
{
    return {
        {QStringLiteral("Validadores_Moedas"),
         [](Esquema &e) {
             tabela(
                 e, QStringLiteral("IDENMOE"),
                 QStringLiteral("CODMOEDA VARCHAR2 NOT NULL, CONSTRAINT PK_IDENMOE PRIMARY KEY (CODMOEDA)"),
                 {{"DESCRICAO", "VARCHAR30"}, {"MULTDIV", "VARCHAR1"}});
             tabela(e, QStringLiteral("VLMOEDA"),
                    QStringLiteral("CODMOEDA VARCHAR2 NOT NULL, DATACOTACAO DATA NOT NULL, "
                                   "CONSTRAINT PK_VLMOEDA PRIMARY KEY (CODMOEDA, DATACOTACAO)"),
                    {{"VALORCOTACAO", "NUMERICO"}});
         }},
        {QStringLiteral("Validadores_Cep"),
         [](Esquema &e) {
             // Loaded from the postal service's address files; read only here.
             tabela(
                 e, QStringLiteral("CEPLOC"),
                 QStringLiteral("CODLOCAL INTEIRO NOT NULL, CONSTRAINT PK_CEPLOC PRIMARY KEY (CODLOCAL)"),
                 {{"NOME", "VARCHAR70"}, {"UF", "VARCHAR2"}, {"CEP", "VARCHAR8"}, {"SITLOCAL", "VARCHAR1"}});
             e.indice(QStringLiteral("CEPLOC_NOME"), QStringLiteral("CEPLOC"), QStringLiteral("NOME, UF"));
             e.indice(QStringLiteral("CEPLOC_CEP"), QStringLiteral("CEPLOC"), QStringLiteral("CEP"));
             tabela(
                 e, QStringLiteral("CEPBAI"),
                 QStringLiteral("CODBAIRRO INTEIRO NOT NULL, CONSTRAINT PK_CEPBAI PRIMARY KEY (CODBAIRRO)"),
                 {{"CODLOCAL", "INTEIRO"}, {"NOME", "VARCHAR70"}});
             e.indice(QStringLiteral("CEPBAI_NOME"), QStringLiteral("CEPBAI"),
                      QStringLiteral("CODLOCAL, NOME"));
             tabela(e, QStringLiteral("CEPLOGR"),
                    QStringLiteral("CEP VARCHAR8 NOT NULL, CONSTRAINT PK_CEPLOGR PRIMARY KEY (CEP)"),
                    {{"NOME", "VARCHAR100"},
                     {"CODBAIRROINI", "INTEIRO"},
                     {"CODLOCAL", "INTEIRO"},
                     {"UF", "VARCHAR2"}});
             e.indice(QStringLiteral("CEPLOGR_NOME"), QStringLiteral("CEPLOGR"),
                      QStringLiteral("CODLOCAL, CODBAIRROINI, NOME"));
             tabela(
                 e, QStringLiteral("CIDADES"),
                 QStringLiteral("CODCIDADE VARCHAR5 NOT NULL, CONSTRAINT PK_CIDADES PRIMARY KEY (CODCIDADE)"),
                 {{"CIDADE", "VARCHAR30"}, {"ESTADO", "VARCHAR2"}});
         }},
    };
}

} // namespace dbupdate
