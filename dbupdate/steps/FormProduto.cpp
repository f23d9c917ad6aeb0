#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// What the product form reads of purchases (last entries) and deliveries (physical stock):
// the tables with the keys their owners give and the columns read here.
void tabelasLidasPeloCadastro(Esquema &e)
{
    e.tabela(QStringLiteral("NFENTRC"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, NUMERONF VARCHAR10 NOT NULL, "
                 "CONSTRAINT PK_NFENTRC PRIMARY KEY (CODEMPRESA, CODFORNEC, NUMERONF)"),
             {{"DT_ENTRADA", "DATA"}, {"TOTALNF", "NUMERICO"}, {"NUMORD", "VARCHAR12"}});
    e.tabela(QStringLiteral("NFENTRI"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMERONF VARCHAR10 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_NFENTRI PRIMARY "
                 "KEY (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE)"),
             {{"QUANTIDADE", "NUMERICO"}, {"PRECONF", "NUMERICO"}, {"DESCVLR", "NUMERICO"}});
    e.tabela(QStringLiteral("ENTREGAI"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, IDENTREGAI INTEIRO NOT NULL, "
                            "CONSTRAINT PK_ENTREGAI PRIMARY KEY (CODEMPRESA, IDENTREGAI)"),
             {{"CODPROD", "VARCHAR6"},
              {"QUANTIDADE", "NUMERICO"},
              {"STATUS", "VARCHAR1"},
              {"DATAENTREGA", "DATA"}});
}

// An item's entry date, kept equal to its invoice's by their triggers: a product's last purchases
// are read newest first by this index and stop at the third invoice, whatever its history.
void dataDasEntradas(Esquema &e)
{
    e.campo(QStringLiteral("NFENTRI"), QStringLiteral("DT_ENTRADA"), QStringLiteral("DATA"));
    if (!e.existeIndice(QStringLiteral("NFENTRI_PRODUTO_ENTRADA")))
        e.executar(QStringLiteral("CREATE DESCENDING INDEX NFENTRI_PRODUTO_ENTRADA ON NFENTRI (CODPROD, "
                                  "DT_ENTRADA, CODEMPRESA, CODFORNEC, NUMERONF)"));
}

void preencheDataDasEntradas(db::Conexao &c)
{
    c.executar(QStringLiteral("UPDATE NFENTRI I SET I.DT_ENTRADA = (SELECT C.DT_ENTRADA FROM NFENTRC C WHERE "
                              "C.CODEMPRESA = I.CODEMPRESA AND C.CODFORNEC = I.CODFORNEC AND C.NUMERONF = "
                              "I.NUMERONF)"));
}

} // namespace

std::vector<Passo> passosFormProduto()
{
    return {
        {QStringLiteral("FormProduto_TabelasLidas"), tabelasLidasPeloCadastro},
        {QStringLiteral("FormProduto_DataDasEntradas"), dataDasEntradas, preencheDataDasEntradas},
    };
}

} // namespace dbupdate
