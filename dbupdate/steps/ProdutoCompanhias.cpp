#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// One picture per product; "ZZZZZZ" holds the installation's default picture.
void imagensProduto(Esquema &e)
{
    e.tabela(QStringLiteral("PRODIMG"),
             QStringLiteral("CODPROD CHAR6 NOT NULL, CONSTRAINT PK_PRODIMG PRIMARY KEY (CODPROD)"),
             {{"FOTO", "BLOBBINARIO"}});
}

// Stock per storage location, and the locations each branch keeps stock in.
void estoquePorLocal(Esquema &e)
{
    e.tabela(QStringLiteral("ESTOQUELOCAL"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODLOCALIZACAO VARCHAR8 NOT NULL, "
                            "CODPRODUTO VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                            "CONSTRAINT PK_ESTOQUELOCAL PRIMARY KEY (CODEMPRESA, CODLOCALIZACAO, "
                            "CODPRODUTO, CODGRADE)"),
             {{"ESTOQUE", "NUMERICO"}});
    e.tabela(QStringLiteral("LOCALIZACAOESTOQUEFILIAL"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODLOCALIZACAO VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_LOCALESTOQUEFILIAL PRIMARY KEY (CODEMPRESA, CODLOCALIZACAO)"),
             {{"LOCALIZACAOPADRAO", "INTEIRO", "0"}});
}

} // namespace

std::vector<Passo> passosProdutoCompanhias()
{
    return {
        {QStringLiteral("ProdutoCompanhias_ImagensProduto"), imagensProduto},
        {QStringLiteral("ProdutoCompanhias_EstoquePorLocal"), estoquePorLocal},
    };
}

} // namespace dbupdate
