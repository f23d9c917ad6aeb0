#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The receivables grouped into a bill (document type "FT"): one row per grouped receivable under
// the bill's number, read by the duplicata printout for the bill's source documents.
void documentosFatura(Esquema &e)
{
    e.tabela(QStringLiteral("DOCURECFATURA"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                 "CODDOCTO VARCHAR15 NOT NULL, CONSTRAINT PK_DOCURECFATURA PRIMARY KEY (CODEMPRESA, "
                 "CODCLIENTE, TIPODOCTO, CODDOCTO)"),
             {{"FATURA", "VARCHAR8"},      {"NUMDOCORIG", "VARCHAR20"},  {"VALORDOCTO", "NUMERICO"},
              {"DT_EMISSAO", "DATA"},      {"DT_VENDA", "DATA"},         {"DT_VENCIMENTO", "DATA"},
              {"CODMOEDA", "VARCHAR3"},    {"VALORVENDA", "NUMERICO"},   {"VALORDESC", "NUMERICO"},
              {"VALORPAGO", "NUMERICO"},   {"VALORDEVOL", "NUMERICO"},   {"NOSSONUMERO", "VARCHAR20"},
              {"NUMORD", "VARCHAR12"},     {"CODBANCO", "VARCHAR4"},     {"COMISSAO", "NUMERICO"},
              {"CONTACXA", "VARCHAR7"},    {"EMITIUBOLETA", "VARCHAR1"}, {"SITUACAO", "VARCHAR1"},
              {"OBSERVACAO", "VARCHAR50"}, {"CODOPER", "VARCHAR3"}});
    e.indice(QStringLiteral("DOCURECFATURA_CLIENTE"), QStringLiteral("DOCURECFATURA"),
             QStringLiteral("CODCLIENTE, SITUACAO, DT_VENCIMENTO"));
}

} // namespace

std::vector<Passo> passosImpressaoFatura()
{
    return {
        {QStringLiteral("ImpressaoFatura_DocumentosFatura"), documentosFatura},
    };
}

} // namespace dbupdate
