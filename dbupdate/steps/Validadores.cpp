#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

} // namespace

// Postal codes, currencies, client and seller checks.
std::vector<Passo> passosValidadores()
{
    return {
        {QStringLiteral("Validadores_Moedas"),
         [](Esquema &e) {
             e.tabela(
                 QStringLiteral("IDENMOE"),
                 QStringLiteral("CODMOEDA VARCHAR2 NOT NULL, CONSTRAINT PK_IDENMOE PRIMARY KEY (CODMOEDA)"),
                 {{"DESCRICAO", "VARCHAR30"}, {"MULTDIV", "VARCHAR1"}});
             e.tabela(QStringLiteral("VLMOEDA"),
                      QStringLiteral("CODMOEDA VARCHAR2 NOT NULL, DATACOTACAO DATA NOT NULL, "
                                     "CONSTRAINT PK_VLMOEDA PRIMARY KEY (CODMOEDA, DATACOTACAO)"),
                      {{"VALORCOTACAO", "NUMERICO"}});
         }},
        {QStringLiteral("Validadores_Cep"),
         [](Esquema &e) {
             // Loaded from the postal service's address files; read only here.
             e.tabela(
                 QStringLiteral("CEPLOC"),
                 QStringLiteral("CODLOCAL INTEIRO NOT NULL, CONSTRAINT PK_CEPLOC PRIMARY KEY (CODLOCAL)"),
                 {{"NOME", "VARCHAR70"}, {"UF", "VARCHAR2"}, {"CEP", "VARCHAR8"}, {"SITLOCAL", "VARCHAR1"}});
             e.indice(QStringLiteral("CEPLOC_NOME"), QStringLiteral("CEPLOC"), QStringLiteral("NOME, UF"));
             e.indice(QStringLiteral("CEPLOC_CEP"), QStringLiteral("CEPLOC"), QStringLiteral("CEP"));
             e.tabela(
                 QStringLiteral("CEPBAI"),
                 QStringLiteral("CODBAIRRO INTEIRO NOT NULL, CONSTRAINT PK_CEPBAI PRIMARY KEY (CODBAIRRO)"),
                 {{"CODLOCAL", "INTEIRO"}, {"NOME", "VARCHAR70"}});
             e.indice(QStringLiteral("CEPBAI_NOME"), QStringLiteral("CEPBAI"),
                      QStringLiteral("CODLOCAL, NOME"));
             e.tabela(QStringLiteral("CEPLOGR"),
                      QStringLiteral("CEP VARCHAR8 NOT NULL, CONSTRAINT PK_CEPLOGR PRIMARY KEY (CEP)"),
                      {{"NOME", "VARCHAR100"},
                       {"CODBAIRROINI", "INTEIRO"},
                       {"CODLOCAL", "INTEIRO"},
                       {"UF", "VARCHAR2"}});
             e.indice(QStringLiteral("CEPLOGR_NOME"), QStringLiteral("CEPLOGR"),
                      QStringLiteral("CODLOCAL, CODBAIRROINI, NOME"));
             e.tabela(
                 QStringLiteral("CIDADES"),
                 QStringLiteral("CODCIDADE VARCHAR5 NOT NULL, CONSTRAINT PK_CIDADES PRIMARY KEY (CODCIDADE)"),
                 {{"CIDADE", "VARCHAR30"}, {"ESTADO", "VARCHAR2"}});
         }},
        {QStringLiteral("Validadores_CreditoCliente"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("CLIENTE"),
                      QStringLiteral(
                          "CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_CLIENTE PRIMARY KEY (CODCLIENTE)"),
                      {{"NOME", "VARCHAR60"},
                       {"CLIBLOQUEADO", "VARCHAR1"},
                       {"ATIVO", "VARCHAR1"},
                       {"LIMITECREDITO", "NUMERICO"},
                       {"DT_VALCAD", "DATA"}});
             e.tabela(QStringLiteral("VENDEND"),
                      QStringLiteral(
                          "CODVENDEDOR VARCHAR4 NOT NULL, CONSTRAINT PK_VENDEND PRIMARY KEY (CODVENDEDOR)"),
                      {});
             e.tabela(QStringLiteral("DOCUREC"),
                      QStringLiteral(
                          "CODEMPRESA VARCHAR2 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, "
                          "TIPODOCTO VARCHAR2 NOT NULL, CODDOCTO VARCHAR12 NOT NULL, "
                          "CONSTRAINT PK_DOCUREC PRIMARY KEY (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO)"),
                      {{"SITUACAO", "VARCHAR1"},
                       {"DT_VENCIMENTO", "DATA"},
                       {"VALORDOCTO", "NUMERICO"},
                       {"VALORDESC", "NUMERICO"},
                       {"VALORPAGO", "NUMERICO"},
                       {"VALORDEVOL", "NUMERICO"},
                       {"CODMOEDA", "VARCHAR2"}});
             e.tabela(
                 QStringLiteral("PRETERC"),
                 QStringLiteral(
                     "CODEMPRESA VARCHAR2 NOT NULL, CODBANCO VARCHAR4 NOT NULL, CODAGEN VARCHAR5 NOT NULL, "
                     "CONTA VARCHAR15 NOT NULL, NUMCHEQUE VARCHAR10 NOT NULL, "
                     "CONSTRAINT PK_PRETERC PRIMARY KEY (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE)"),
                 {{"CODCLIENTE", "VARCHAR8"}, {"VLRCHEQUE", "NUMERICO"}, {"LANCADO", "VARCHAR1"}});
             // Receivables parameters: a single row.
             e.tabela(QStringLiteral("PARAREC"), QStringLiteral("FINANCCLIENTETODASFILIAIS VARCHAR1"), {});
             e.campo(QStringLiteral("PARAREC"), QStringLiteral("FINANCCLIENTETODASFILIAIS"),
                     QStringLiteral("VARCHAR1"));
             e.campo(QStringLiteral("PARACAD"), QStringLiteral("BLOQCLIDEBITO"), QStringLiteral("VARCHAR1"));
         }},
    };
}

} // namespace dbupdate
