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
    };
}

} // namespace dbupdate
