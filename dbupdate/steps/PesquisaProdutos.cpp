#include "dbupdate/Passos.h"
#include "dbupdate/steps/ColunasListagem.h"

namespace dbupdate {

namespace {

// What the product search reads beyond the product tables: old references and similar
// products, and the indexes its application filter and prefix modes walk.
void tabelasPesquisa(Esquema &e)
{
    e.tabela(QStringLiteral("RELACIONAREFANT"),
             QStringLiteral("REFERENCIAANTIGA VARCHAR20 NOT NULL, "
                            "CONSTRAINT PK_RELACIONAREFANT PRIMARY KEY (REFERENCIAANTIGA)"),
             {{"REFERENCIAATUAL", "VARCHAR20"}});
    e.tabela(QStringLiteral("CADSIMILAR"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODPROD2 VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_CADSIMILAR PRIMARY KEY (CODPROD, CODPROD2)"),
             {});
    // The products that name a product as their similar.
    e.indice(QStringLiteral("CADSIMILAR_CODPROD2"), QStringLiteral("CADSIMILAR"), QStringLiteral("CODPROD2"));
    // The application filter asks for the products of one application.
    e.indice(QStringLiteral("PRODAPLIC_CODAPLIC"), QStringLiteral("PRODAPLIC"), QStringLiteral("CODAPLIC"));
    // Each led by the searched description and followed by the rest of its order, so that the
    // first screen is read in order from the index instead of sorting every match.
    e.indice(QStringLiteral("PRODUTO_DESCRICAO"), QStringLiteral("PRODUTO"),
             QStringLiteral("DESCRICAO, DESCRICAO2, DESCRICAO3"));
    e.indice(QStringLiteral("PRODUTO_DESCRICAO2"), QStringLiteral("PRODUTO"),
             QStringLiteral("DESCRICAO2, DESCRICAO"));
    e.indice(QStringLiteral("PRODUTO_DESCRICAO3"), QStringLiteral("PRODUTO"),
             QStringLiteral("DESCRICAO3, DESCRICAO"));
}

// The product listing's column catalogue; the rows marked PADRAO are listed without configuration.
void colunasListagemProdutos(db::Conexao &c)
{
    PIncluiColunasListagem(
        c, QStringLiteral("FPROPRODU"),
        {
            {1, "PRODUTO", "CODPROD", "Código", 6, "", true, false},
            {2, "PRODUTO", "DESCRICAO", "Descrição", 40, "", true, false},
            {3, "PRODUTO", "UNIDADESAIDA", "Unid", 6, "", true, false},
            {4, "PRODUTO", "PRECO", "Preço", 12, "###,##0.00", true, false},
            {5, "COMPPROD", "ESTOQUE", "Estoque", 12, "###,##0.00", true, true},
            {6, "PRODUTO", "REFERENCIA", "Referência", 20, "", false, false},
            {7, "PRODUTO", "REFFABRICANTE", "Ref.Fabricante", 20, "", false, false},
            {8, "PRODUTO", "DESCRICAO2", "Descrição 2", 40, "", false, false},
            {9, "PRODUTO", "UNIDADEENT", "Unid Entrada", 6, "", false, false},
            {10, "PRODUTO", "EMBALAGEM", "Embalagem", 20, "", false, false},
            {11, "PRODUTO", "PRECO2", "Preço 2", 12, "###,##0.00", false, false},
            {12, "PRODUTO", "PRECO3", "Preço 3", 12, "###,##0.00", false, false},
            {13, "PRODUTO", "PRECO4", "Preço 4", 12, "###,##0.00", false, false},
            {14, "PRODUTO", "DT_CADASTRO", "Dt.Cadastro", 10, "", false, false},
            {15, "GRUPROD", "DESCRICAO", "Grupo", 20, "", false, false},
            {16, "SUBGRUP", "DESCRICAO", "SubGrupo", 30, "", false, false},
            {17, "CADFABR", "DESCRICAO", "Fabricante", 30, "", false, false},
            {18, "LOCPROD", "DESCRICAO", "Localização", 20, "", false, false},
            {19, "CLASFISC", "CODNBM", "Classif.Fiscal", 12, "", false, false},
            {20, "COMPPROD", "PRECOCUSTO", "Preço Custo", 12, "###,##0.00", false, true},
            {21, "COMPPROD", "PRECOMEDIO", "Preço Médio", 12, "###,##0.00", false, false},
            {22, "COMPPROD", "QUANTBLOQUEADA", "Qtd.Bloqueada", 12, "###,##0.00", false, false},
            {23, "COMPPROD", "ESTMINIMO", "Est.Mínimo", 12, "###,##0.00", false, false},
            {24, "COMPPROD", "ESTMAXIMO", "Est.Máximo", 12, "###,##0.00", false, false},
        });
}

} // namespace

Passo passoPesquisaProdutos()
{
    return {QStringLiteral("Produtos_Pesquisa"), tabelasPesquisa, colunasListagemProdutos};
}

} // namespace dbupdate
