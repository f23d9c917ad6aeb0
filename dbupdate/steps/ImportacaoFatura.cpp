#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The import declaration of an order (kept between openings of the invoicing form) and of the
// invoice it is issued on. The declaration number is text: its leading zeros are part of it.
void declaracaoImportacao(Esquema &e)
{
    e.tabela(
        QStringLiteral("PEDIDOCCOMPL"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CODCLIENTE VARCHAR8 NOT NULL, NRODOCIMP VARCHAR10, DTREGDI DATA, "
                       "DTDESEMBARACO DATA, UFLOCEMB VARCHAR2, NOMELOCEMB VARCHAR60, CONSTRAINT "
                       "PK_PEDIDOCCOMPL PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"));
    e.tabela(
        QStringLiteral("PEDIDOICOMPL"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CODCLIENTE VARCHAR8 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT "
                       "NULL, CODFABRIC VARCHAR5, VLRBCII NUMERICO, VLRDESPADU NUMERICO, VLRII NUMERICO, "
                       "VLRIOF NUMERICO, VLRBCPISCOFINS NUMERICO, CONSTRAINT PK_PEDIDOICOMPL PRIMARY KEY "
                       "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE)"));
    e.tabela(
        QStringLiteral("COMPLNFEI"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, NUMNF CHAR8 NOT NULL, SERIE CHAR2 NOT NULL, CODPROD "
                       "VARCHAR6 NOT NULL, CODFABRIC VARCHAR5, VLRBCII NUMERICO, VLRDESPADU NUMERICO, VLRII "
                       "NUMERICO, VLRIOF NUMERICO, VLRBCPISCOFINS NUMERICO, CONSTRAINT PK_COMPLNFEI PRIMARY "
                       "KEY (CODEMPRESA, NUMNF, SERIE, CODPROD)"));
    e.campos(QStringLiteral("COMPLNFE"), {{"NRODOCIMP", "VARCHAR10"},
                                          {"DTREGDI", "DATA"},
                                          {"DTDESEMBARACO", "DATA"},
                                          {"UFLOCEMBARQUE", "VARCHAR2"},
                                          {"NOMELOCEMBARQUE", "VARCHAR60"}});
}

} // namespace

std::vector<Passo> passosImportacaoFatura()
{
    return {
        {QStringLiteral("ImportacaoFatura_Declaracao"), declaracaoImportacao},
    };
}

} // namespace dbupdate
