#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The bank collection parameters per branch and account, the payment terms that print no boleto,
// the boleto numbers and what a title keeps of its boleto.
void cobrancaBancaria(Esquema &e)
{
    e.tabela(
        QStringLiteral("PARAMREM"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODBANCO VARCHAR4 NOT NULL, AGENCIA VARCHAR5 NOT NULL, "
                       "CONTA VARCHAR15 NOT NULL, NOCONVENIO VARCHAR20 DEFAULT '' NOT NULL, CONSTRAINT "
                       "PK_PARAMREM PRIMARY KEY (CODEMPRESA, CODBANCO, AGENCIA, CONTA, NOCONVENIO)"),
        {{"DIGAGEN", "VARCHAR2"},
         {"DIGCONTA", "VARCHAR2"},
         {"VARIACAOCARTEIRA", "VARCHAR3"},
         {"MODELO", "INTEIRO"},
         {"TIPOCARTEIRA", "INTEIRO"},
         {"DIGITOINICIALNOSSONUM", "VARCHAR1"}});
    e.tabela(QStringLiteral("PRAZONAOGERABOLETO"),
             QStringLiteral(
                 "CODPRAZO VARCHAR3 NOT NULL, CONSTRAINT PK_PRAZONAOGERABOLETO PRIMARY KEY (CODPRAZO)"));
    e.campos(QStringLiteral("DOCUREC"),
             {{"CODBANCO", "VARCHAR4"}, {"CODCART", "VARCHAR3"}, {"NOSSONUMERO", "VARCHAR20"}});
    e.campos(QStringLiteral("CARTEIR"), {{"COMREGIS", "VARCHAR1"}});
    e.gerador(QStringLiteral("G_NOSSONUMERO"));
}

} // namespace

std::vector<Passo> passosBoletos()
{
    return {
        {QStringLiteral("Boletos_CobrancaBancaria"), cobrancaBancaria},
    };
}

} // namespace dbupdate
