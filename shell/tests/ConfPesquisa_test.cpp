#include "shell/cadastro/ConfPesquisa.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

QStringList campos(const std::vector<ColunaPesquisa> &cs)
{
    QStringList s;
    for (const auto &c : cs)
        s << c.campo;
    return s;
}

} // namespace

TEST(ConfPesquisa, LeituraDeCampos)
{
    EXPECT_EQ(FCamposConfPesquisa(QStringLiteral("codprod#DESCRICAO")),
              (QStringList{QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO")}));
    EXPECT_EQ(FCamposConfPesquisa(QStringLiteral("CODPROD#DESCRICAO#")),
              (QStringList{QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO")}));
    EXPECT_EQ(FCamposConfPesquisa(QStringLiteral("A##B#")),
              (QStringList{QStringLiteral("A"), QString(), QStringLiteral("B")}));
    EXPECT_TRUE(FCamposConfPesquisa(QString()).isEmpty());
    EXPECT_EQ(FTextoCamposConfPesquisa({QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("A#B#"));
}

TEST(ConfPesquisa, ColunasEspeciaisDoProduto)
{
    const QString p = QStringLiteral("COMBOPRODUTO");
    EXPECT_EQ(campos(FMontaColunasPesquisa(p, {"CODGRUPO", "DESCRICAO"})),
              (QStringList{"CODGRUPO", "GRUPO", "DESCRICAO"}));
    EXPECT_EQ(campos(FMontaColunasPesquisa(p, {"LOCALIZACAO"})), QStringList{"LOCALIZACAO"});
    EXPECT_EQ(campos(FMontaColunasPesquisa(p, {"CODLOCAL"})), (QStringList{"CODLOCAL", "LOCALIZACAO"}));
    auto f = FMontaColunasPesquisa(p, {"PRINCIPALFORNEC", "CODPROD", "ATIVO", "PRODBLOQUEADO"});
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].titulo, QStringLiteral("CODFORNEC"));
    EXPECT_EQ(f[1].campo, QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(f[2].titulo, QStringLiteral("PROD"));
    EXPECT_EQ(f[3].titulo, QStringLiteral("AT"));
    EXPECT_EQ(f[4].titulo, QStringLiteral("BL"));
    // The fiscal class only in the dbExpress product grid.
    EXPECT_EQ(FMontaColunasPesquisa(p, {"CODCLASFIS"}).size(), 1u);
    auto c = FMontaColunasPesquisa(p, {"CODCLASFIS"}, true);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_FALSE(c[0].visivel);
    EXPECT_EQ(c[1].titulo, QStringLiteral("DESC. CLAS. FISCAL"));
    // Other grids keep the field names.
    EXPECT_EQ(campos(FMontaColunasPesquisa(QStringLiteral("PRODUTO"), {"CODGRUPO"})),
              QStringList{"CODGRUPO"});
    EXPECT_EQ(FMontaColunasPesquisa(QStringLiteral("PRODUTO"), {"CODPROD"})[0].titulo,
              QStringLiteral("CODPROD"));
}

TEST(ConfPesquisa, ComandoDaPesquisa)
{
    EXPECT_EQ(FMontaSqlPesquisa(QStringLiteral("FORNECE"), {}), QStringLiteral("select * from FORNECE"));
    EXPECT_EQ(FMontaSqlPesquisa(QStringLiteral("FORNECE"), {"NOME", "CGCCPF"}),
              QStringLiteral("select\nNOME,\nCGCCPF\n\nfrom FORNECE\n"));
    EXPECT_EQ(FMontaSqlPesquisa(QStringLiteral("CLIENTE"), {"NOME", "CIDADE"}),
              QStringLiteral("select\nCLIENTE.NOME,\nCIDADES.CIDADE\n\nfrom CLIENTE\n"
                             "\rleft join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r"));
    EXPECT_FALSE(FMontaSqlPesquisa(QStringLiteral("CLIENTE"), {"NOME"}).contains(QStringLiteral("join")));
    // A stored name that is not a column name never reaches the query.
    EXPECT_EQ(FMontaSqlPesquisa(QStringLiteral("FORNECE"), {"NOME", "1 FROM X; DROP TABLE Y --"}),
              QStringLiteral("select\nNOME\n\nfrom FORNECE\n"));
}

TEST(ConfPesquisa, ListasDoFormulario)
{
    TListasConfPesq l({"CODPROD", "DESCRICAO", "ATIVO", "PRECO"}, {"DESCRICAO"});
    EXPECT_EQ(l.disponiveis(), (QStringList{"CODPROD", "ATIVO", "PRECO"}));
    l.alfabetica = true;
    EXPECT_EQ(l.disponiveis(), (QStringList{"ATIVO", "CODPROD", "PRECO"}));
    EXPECT_EQ(l.inclui(2), 1); // PRECO; the selection moves to the new last item
    EXPECT_EQ(l.selecionados(), (QStringList{"DESCRICAO", "PRECO"}));
    EXPECT_EQ(l.inclui(-1), 0); // nothing chosen: the first
    EXPECT_EQ(l.selecionados().last(), QStringLiteral("ATIVO"));
    EXPECT_EQ(l.sobe(0), 0);
    EXPECT_EQ(l.desce(0), 1);
    EXPECT_EQ(l.selecionados(), (QStringList{"PRECO", "DESCRICAO", "ATIVO"}));
    EXPECT_EQ(l.desce(2), 2);
    EXPECT_EQ(l.retira(2), 1);
    EXPECT_EQ(l.disponiveis(), (QStringList{"ATIVO", "CODPROD"}));
    l.incluiTodos();
    EXPECT_TRUE(l.disponiveis().isEmpty());
    l.retiraTodos();
    EXPECT_EQ(l.disponiveis().size(), 4);
}
