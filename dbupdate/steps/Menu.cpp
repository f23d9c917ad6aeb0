#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

struct Coluna
{
    const char *nome;
    const char *tipo;
};

// Tables other areas own: created with the key their owners name (or none where no key is
// named) and only the columns the shell's probes read; the owners add the rest.
void tabela(Esquema &e, const char *nome, const char *corpo, std::initializer_list<Coluna> colunas)
{
    e.tabela(QLatin1String(nome), QLatin1String(corpo));
    for (const Coluna &c : colunas)
        e.campo(QLatin1String(nome), QLatin1String(c.nome), QLatin1String(c.tipo));
}

} // namespace

// Main menu and fiscal-printer parameters.
std::vector<Passo> passosMenu()
{
    return {
        {QStringLiteral("Menu_TabelasDasSondas"),
         [](Esquema &e) {
             tabela(e, "MVTURNO", "CODEMPRESA VARCHAR2",
                    {{"DTMOVIMENTO", "DATA"},
                     {"HRABERTURA", "HORA"},
                     {"DTTERMINO", "DATA"},
                     {"HRTERMINO", "HORA"},
                     {"CODTURNO", "VARCHAR2"},
                     {"CODVENDEDOR", "VARCHAR4"},
                     {"STATUS", "VARCHAR1"},
                     {"DTFECHAMENTO", "DATA"},
                     {"HRFECHAMENTO", "HORA"},
                     {"CONTROLE", "INTEIRO"}});
             tabela(e, "TURNOS", "CODTURNO VARCHAR2 NOT NULL, CONSTRAINT PK_TURNOS PRIMARY KEY (CODTURNO)",
                    {{"DESCRICAO", "VARCHAR30"}});
             tabela(e, "VENDEND",
                    "CODVENDEDOR VARCHAR4 NOT NULL, CONSTRAINT PK_VENDEND PRIMARY KEY (CODVENDEDOR)",
                    {{"NOME", "VARCHAR40"}});
             tabela(e, "FECHAMC", "CODEMPRESA VARCHAR2", {{"DTENCERRA", "DATA"}, {"CODTURNO", "VARCHAR2"}});
             tabela(e, "PARANFE",
                    "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARANFE PRIMARY KEY (CODEMPRESA)",
                    {{"TIPOAMBIENTE", "VARCHAR1"},
                     {"PORTALFISCAL", "VARCHAR100"},
                     {"VERSAOPROCDISTXML", "VARCHAR10"}});
             tabela(e, "PARANFSE",
                    "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARANFSE PRIMARY KEY (CODEMPRESA)",
                    {{"TIPOAMBIENTE", "VARCHAR1"}});
             tabela(e, "PARANF", "UTILIZAREDF VARCHAR1", {});
             tabela(e, "CDOPERC_CADUSUA",
                    "CODOPER VARCHAR3 NOT NULL, USUARIO VARCHAR10 NOT NULL, "
                    "CONSTRAINT PK_CDOPERC_CADUSUA PRIMARY KEY (USUARIO, CODOPER)",
                    {});
             tabela(e, "NFECERT", "CODEMPRESA VARCHAR2", {{"TEXTOCERTIFICADO", "BLOB50"}});
             tabela(e, "COMPLNFE", "CODEMPRESA VARCHAR2", {{"STATUS", "VARCHAR1"}});
             tabela(e, "OS_OSCABECALHO", "IDOS_OSCABECALHO INTEIRO",
                    {{"TIPOPEDIDO", "VARCHAR2"}, {"CODCLIENTE", "VARCHAR8"}, {"CODEMPRESA", "VARCHAR2"}});
             tabela(e, "OS_OSENCERRAMENTO", "IDOS_OSCABECALHO INTEIRO", {{"CODPEDIDO", "VARCHAR8"}});
             tabela(e, "PRODUTODETALHE", "CODPROD VARCHAR6",
                    {{"CODIGOATIVIDADE", "VARCHAR20"}, {"CODIGOLISTASERVICO", "VARCHAR20"}});
             tabela(e, "LISTASERVICOSNFSE", "CODIGOATIVIDADE VARCHAR20",
                    {{"CODIGOLISTASERVICO", "VARCHAR20"}, {"ALIQUOTAISS", "NUMERICO"}});
             e.gerador(QStringLiteral("G_NOSSONUMERO"));
         }},
    };
}

} // namespace dbupdate
