#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

// Main menu and fiscal-printer parameters.
std::vector<Passo> passosMenu()
{
    return {
        {QStringLiteral("Menu_TabelasDasSondas"),
         [](Esquema &e) {
             e.tabela("MVTURNO", "CODEMPRESA VARCHAR2",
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
             e.tabela("TURNOS", "CODTURNO VARCHAR2 NOT NULL, CONSTRAINT PK_TURNOS PRIMARY KEY (CODTURNO)",
                      {{"DESCRICAO", "VARCHAR30"}});
             e.tabela("VENDEND",
                      "CODVENDEDOR VARCHAR4 NOT NULL, CONSTRAINT PK_VENDEND PRIMARY KEY (CODVENDEDOR)",
                      {{"NOME", "VARCHAR40"}});
             e.tabela("FECHAMC", "CODEMPRESA VARCHAR2", {{"DTENCERRA", "DATA"}, {"CODTURNO", "VARCHAR2"}});
             e.tabela("PARANFE",
                      "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARANFE PRIMARY KEY (CODEMPRESA)",
                      {{"TIPOAMBIENTE", "VARCHAR1"},
                       {"PORTALFISCAL", "VARCHAR100"},
                       {"VERSAOPROCDISTXML", "VARCHAR10"}});
             e.tabela("PARANFSE",
                      "CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARANFSE PRIMARY KEY (CODEMPRESA)",
                      {{"TIPOAMBIENTE", "VARCHAR1"}});
             e.tabela("PARANF", "UTILIZAREDF VARCHAR1", {});
             e.tabela("CDOPERC_CADUSUA",
                      "CODOPER VARCHAR3 NOT NULL, USUARIO VARCHAR10 NOT NULL, "
                      "CONSTRAINT PK_CDOPERC_CADUSUA PRIMARY KEY (USUARIO, CODOPER)",
                      {});
             e.tabela("NFECERT", "CODEMPRESA VARCHAR2", {{"TEXTOCERTIFICADO", "BLOB50"}});
             e.tabela("COMPLNFE", "CODEMPRESA VARCHAR2", {{"STATUS", "VARCHAR1"}});
             e.tabela("OS_OSCABECALHO", "IDOS_OSCABECALHO INTEIRO",
                      {{"TIPOPEDIDO", "VARCHAR2"}, {"CODCLIENTE", "VARCHAR8"}, {"CODEMPRESA", "VARCHAR2"}});
             e.tabela("OS_OSENCERRAMENTO", "IDOS_OSCABECALHO INTEIRO", {{"CODPEDIDO", "VARCHAR8"}});
             e.tabela("PRODUTODETALHE", "CODPROD VARCHAR6",
                      {{"CODIGOATIVIDADE", "VARCHAR20"}, {"CODIGOLISTASERVICO", "VARCHAR20"}});
             e.tabela("LISTASERVICOSNFSE", "CODIGOATIVIDADE VARCHAR20",
                      {{"CODIGOLISTASERVICO", "VARCHAR20"}, {"ALIQUOTAISS", "NUMERICO"}});
             e.gerador(QStringLiteral("G_NOSSONUMERO"));
         }},
        // "S" when the installation is a fuel station: the invoicing offers the pump dispensings.
        {QStringLiteral("Menu_ModoPosto"),
         [](Esquema &e) {
             e.campos(QStringLiteral("PARAMECF"), {{"USAPOSTO", "VARCHAR1"}});
         }},
    };
}

} // namespace dbupdate
