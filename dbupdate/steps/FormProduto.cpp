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

} // namespace

std::vector<Passo> passosFormProduto()
{
    return {
        {QStringLiteral("FormProduto_TabelasLidas"), tabelasLidasPeloCadastro},
    };
}

} // namespace dbupdate
