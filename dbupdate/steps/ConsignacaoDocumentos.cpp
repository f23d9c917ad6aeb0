#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The purchase entry's consignment by document: goods in consignment (MERCCON), their write-offs by the
// document that wrote them off (ESPECON) and the batches of a write-off (ESPECONLOTE). The keys are the
// rows' look-up keys; documents take 15 characters as the ledger's, agents 10.
void consignacaoPorDocumento(Esquema &e)
{
    e.tabela(QStringLiteral("MERCCON"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODIGOAGENTE VARCHAR10 NOT NULL, TIPOAGENTE VARCHAR1 "
                 "NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, TIPOMOVCONSIG VARCHAR2 NOT NULL, CODPROD "
                 "VARCHAR6 NOT NULL, DT_MOVIMENTO DATA, CODGRADE VARCHAR4, PR_CUSTO NUMERICO, VALORUNIT "
                 "NUMERICO, QUANTIDADE NUMERICO, QUANTIDADEBAIXADA NUMERICO DEFAULT 0, SEQUENCIA "
                 "INTEIRO, CONSTRAINT PK_MERCCON PRIMARY KEY (CODEMPRESA, CODIGOAGENTE, TIPOAGENTE, "
                 "DOCUMENTO, TIPOMOVCONSIG, CODPROD)"));
    e.tabela(
        QStringLiteral("ESPECON"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODIGOAGENTE VARCHAR10 NOT NULL, TIPOAGENTE VARCHAR1 "
                       "NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, TIPOMOVCONSIG VARCHAR2 NOT NULL, CODPROD "
                       "VARCHAR6 NOT NULL, DOCUMENTOBAIXADO VARCHAR15 NOT NULL, DT_MOVIMENTO DATA, CODGRADE "
                       "VARCHAR4, QUANTIDADEBAIXA NUMERICO, SEQUENCIA INTEIRO, CONSTRAINT PK_ESPECON PRIMARY "
                       "KEY (CODEMPRESA, CODIGOAGENTE, TIPOAGENTE, DOCUMENTO, TIPOMOVCONSIG, CODPROD, "
                       "DOCUMENTOBAIXADO)"));
    e.tabela(
        QStringLiteral("ESPECONLOTE"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, CODPROD VARCHAR6 NOT "
                       "NULL, CODLOTE VARCHAR20 NOT NULL, DOCUMENTOFAT VARCHAR15 NOT NULL, QUANTIDADE "
                       "NUMERICO, CONSTRAINT PK_ESPECONLOTE PRIMARY KEY (CODEMPRESA, DOCUMENTO, CODPROD, "
                       "CODLOTE, DOCUMENTOFAT)"));
}

// PARATLM.GRAVAVENDA is a list of operation codes whose entries never touch sale prices: one character
// held no list at all. As long as PARAFAT.GRAVACUSTO, its cost counterpart.
void listaGravaVenda(Esquema &e)
{
    e.executar(QStringLiteral("ALTER TABLE PARATLM ALTER COLUMN GRAVAVENDA TYPE VARCHAR100"));
}

} // namespace

std::vector<Passo> passosConsignacaoDocumentos()
{
    return {
        {QStringLiteral("EntradaProdutos_ConsignacaoPorDocumento"), consignacaoPorDocumento},
        {QStringLiteral("EntradaProdutos_ListaGravaVenda"), listaGravaVenda},
    };
}

} // namespace dbupdate
