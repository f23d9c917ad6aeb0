#include "products/Produto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class ProdutoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sql("INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('01', 'LENTES', 1)");
        sql("INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('02', 'ARMACOES', 0)");
        // Every column the face reads has a value of its own, texts with the spaces they were stored with.
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, UNIDADESAIDA, CODGRUPO, "
            "TIPOPROD, "
            "GRADE, CODPRODBAIXA, MULTDIVBAIXA, FATORCONVBAIXA, MULTDIVIDE, FATORCONVERSAO, CONTROLESERIE, "
            "CONTROLELOTE, PRINCIPALFORNEC, ATIVO, FRACIONADO, TIPOENTREGA, LIMINILOTEENTREGA, "
            "LIMFIMLOTEENTREGA, "
            "MULTIPLO, CODFAMILIA) VALUES ('000002', 'OLEO 20W ', 'REF-2', 'CX', 'UN ', '010', 'P', 1, "
            "'000003', "
            "'D', 12, 'M', 24, 'S', 'N', '000077', 'S', 'S', 'E', 5, 50, 6, '01')");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, REFERENCIA, CODFAMILIA) "
            "VALUES ('000003', 'ADITIVO', '010', 'REF-3', '02')");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, REFERENCIA) VALUES ('000005', 'BATERIA', "
            "'020', "
            "'REF-5')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000002', '0000', '789000')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000002', '0101', '789101')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000003', '0000', '789300')");
    }

    void sql(const char *texto) { cx->executar(QString::fromUtf8(texto)); }

    int gradeGravada(const char *codProd)
    {
        return int(cx->consultar(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :P"),
                                 {{QStringLiteral("P"), QString::fromLatin1(codProd)}})
                       .primeira()
                       .inteiro(u"GRADE"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ProdutoTest, LeOProdutoComoGravado)
{
    const std::optional<Produto> p = FLeProduto(*cx, QStringLiteral("000002"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->codProd, S("000002"));
    EXPECT_EQ(p->descricao, S("OLEO 20W "));
    EXPECT_EQ(p->referencia, S("REF-2"));
    EXPECT_EQ(p->unidadeEnt, S("CX"));
    EXPECT_EQ(p->unidadeSaida, S("UN "));
    EXPECT_EQ(p->codGrupo, S("010"));
    EXPECT_EQ(p->tipoProd, S("P"));
    EXPECT_EQ(p->grade, 1);
    EXPECT_EQ(p->codProdBaixa, S("000003"));
    EXPECT_EQ(p->multDivBaixa, S("D"));
    EXPECT_EQ(p->fatorConvBaixa, D("12"));
    EXPECT_EQ(p->multDivide, S("M"));
    EXPECT_EQ(p->fatorConversao, D("24"));
    EXPECT_EQ(p->controleSerie, S("S"));
    EXPECT_EQ(p->controleLote, S("N"));
    EXPECT_EQ(p->principalFornec, S("000077"));
    EXPECT_EQ(p->ativo, S("S"));
    EXPECT_EQ(p->fracionado, S("S"));
    EXPECT_EQ(p->tipoEntrega, S("E"));
    EXPECT_EQ(p->limIniLoteEntrega, D("5"));
    EXPECT_EQ(p->limFimLoteEntrega, D("50"));
    EXPECT_EQ(p->multiplo, D("6"));
}

TEST_F(ProdutoTest, ColunasVaziasENaoCadastrado)
{
    const std::optional<Produto> p = FLeProduto(*cx, QStringLiteral("000005"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->grade, 0);
    EXPECT_TRUE(p->codProdBaixa.isEmpty());
    EXPECT_TRUE(p->controleSerie.isEmpty());
    EXPECT_TRUE(p->fatorConversao.zero());
    EXPECT_TRUE(p->multiplo.zero());
    for (const char *codigo : {"000009", "", "2", "00002"})
        EXPECT_FALSE(FLeProduto(*cx, QString::fromLatin1(codigo))) << codigo;
}

TEST_F(ProdutoTest, ProdutosDoGrupoPorCodigo)
{
    const struct
    {
        const char *grupo;
        std::vector<const char *> codigos;
    } casos[] = {{"010", {"000002", "000003"}}, {"020", {"000005"}}, {"030", {}}, {"", {}}};
    for (const auto &c : casos) {
        std::vector<QString> lidos, esperados;
        for (const CodigoDescricao &p : FProdutosDoGrupo(*cx, QString::fromLatin1(c.grupo)))
            lidos.push_back(p.codProd);
        for (const char *codigo : c.codigos)
            esperados.push_back(QString::fromLatin1(codigo));
        EXPECT_EQ(lidos, esperados) << c.grupo;
    }
    EXPECT_EQ(FProdutosDoGrupo(*cx, QStringLiteral("020")).front().descricao, S("BATERIA"));
}

TEST_F(ProdutoTest, VizinhoPorCodigoOuDescricao)
{
    const struct
    {
        const char *codProd, *descricao;
        bool alfabetica, proximo;
        const char *esperado; // nullptr: nothing at that end
    } casos[] = {
        {"000002", "OLEO 20W ", false, true, "000003"}, {"000003", "ADITIVO", false, true, "000005"},
        {"000005", "BATERIA", false, true, nullptr},    {"000003", "ADITIVO", false, false, "000002"},
        {"000002", "OLEO 20W ", false, false, nullptr}, {"000004", "", false, true, "000005"},
        {"000003", "ADITIVO", true, true, "000005"},    {"000005", "BATERIA", true, true, "000002"},
        {"000002", "OLEO 20W ", true, true, nullptr},   {"000002", "OLEO 20W ", true, false, "000005"},
        {"000003", "ADITIVO", true, false, nullptr},
    };
    for (const auto &c : casos) {
        const auto v = FProdutoVizinho(*cx, QString::fromLatin1(c.codProd), QString::fromLatin1(c.descricao),
                                       c.alfabetica, c.proximo);
        if (!c.esperado) {
            EXPECT_FALSE(v) << c.codProd << " " << c.alfabetica << c.proximo;
            continue;
        }
        ASSERT_TRUE(v) << c.codProd << " " << c.alfabetica << c.proximo;
        EXPECT_EQ(v->codProd, QString::fromLatin1(c.esperado))
            << c.codProd << " " << c.alfabetica << c.proximo;
    }
    const auto v = FProdutoVizinho(*cx, QStringLiteral("000002"), {}, false, true);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->descricao, S("ADITIVO"));
}

TEST_F(ProdutoTest, PrimeiroEUltimo)
{
    const auto primeiro = FProdutoExtremo(*cx, false), ultimo = FProdutoExtremo(*cx, true);
    ASSERT_TRUE(primeiro && ultimo);
    EXPECT_EQ(primeiro->codProd, S("000002"));
    EXPECT_EQ(primeiro->descricao, S("OLEO 20W "));
    EXPECT_EQ(ultimo->codProd, S("000005"));
    sql("DELETE FROM PRODGRADE");
    sql("DELETE FROM PRODUTO");
    EXPECT_FALSE(FProdutoExtremo(*cx, false));
    EXPECT_FALSE(FProdutoExtremo(*cx, true));
}

TEST_F(ProdutoTest, GradesDoProduto)
{
    EXPECT_EQ(FGradesDoProduto(*cx, QStringLiteral("000002")), (QStringList{S("0000"), S("0101")}));
    EXPECT_EQ(FGradesDoProduto(*cx, QStringLiteral("000003")), QStringList{S("0000")});
    EXPECT_TRUE(FGradesDoProduto(*cx, QStringLiteral("000005")).isEmpty());
    const struct
    {
        const char *codProd, *codGrade;
        bool cadastrada;
    } casos[] = {{"000002", "0101", true},  {"000002", "0000", true},  {"000002", "0102", false},
                 {"000003", "0101", false}, {"000009", "0000", false}, {"000002", "", false}};
    for (const auto &c : casos) {
        const auto g = FGradeCadastrada(*cx, QString::fromLatin1(c.codProd), QString::fromLatin1(c.codGrade));
        EXPECT_EQ(g.has_value(), c.cadastrada) << c.codProd << " " << c.codGrade;
        EXPECT_EQ(g.value_or(QString()), c.cadastrada ? QString::fromLatin1(c.codGrade) : QString());
    }
}

TEST_F(ProdutoTest, GradePeloCodigoDeBarras)
{
    const auto g = FGradePorCodBarra(*cx, QStringLiteral("789101"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->codProd, S("000002"));
    EXPECT_EQ(g->codGrade, S("0101"));
    EXPECT_EQ(g->grade, 1);
    EXPECT_EQ(g->multiplo, D("6"));
    const auto padrao = FGradePorCodBarra(*cx, QStringLiteral("789300"));
    ASSERT_TRUE(padrao);
    EXPECT_EQ(padrao->codGrade, S("0000"));
    EXPECT_EQ(padrao->grade, 0);
    for (const char *codigo : {"789", "", "REF-2"})
        EXPECT_FALSE(FGradePorCodBarra(*cx, QString::fromLatin1(codigo))) << codigo;
}

TEST_F(ProdutoTest, ProdutoDaReferenciaContaAsGradesAlemDaPadrao)
{
    const struct
    {
        const char *referencia, *codProd;
        int grades;
    } casos[] = {{"REF-2", "000002", 1}, {"REF-3", "000003", 0}, {"REF-5", "000005", 0}};
    for (const auto &c : casos) {
        const auto p = FProdutoPorReferencia(*cx, QString::fromLatin1(c.referencia));
        ASSERT_TRUE(p) << c.referencia;
        EXPECT_EQ(p->codProd, QString::fromLatin1(c.codProd)) << c.referencia;
        EXPECT_EQ(p->grades, c.grades) << c.referencia;
    }
    EXPECT_EQ(FProdutoPorReferencia(*cx, QStringLiteral("REF-2"))->multiplo, D("6"));
    EXPECT_FALSE(FProdutoPorReferencia(*cx, QStringLiteral("REF-9")));
}

TEST_F(ProdutoTest, ProdutosPeloInicioDaReferencia)
{
    sql("UPDATE PRODUTO SET PRECO = 12.5, CAMPOLIVRE1 = 'A', CAMPOLIVRE4 = '30 dias ' WHERE CODPROD = "
        "'000005'");
    sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, REFERENCIA) VALUES ('000001', 'FILTRO', '020', "
        "'XREF-1')");
    const std::vector<ProdutoBalanca> todos = FProdutosPorInicioReferencia(*cx, QStringLiteral("REF-"));
    ASSERT_EQ(todos.size(), 3u);
    EXPECT_EQ(todos[0].referencia, S("REF-2"));
    EXPECT_EQ(todos[0].descricao, S("OLEO 20W "));
    EXPECT_EQ(todos[0].unidadeSaida, S("UN "));
    EXPECT_EQ(todos[1].referencia, S("REF-3"));
    EXPECT_EQ(todos[2].referencia, S("REF-5"));
    EXPECT_EQ(todos[2].preco, D("12.5"));
    EXPECT_EQ(todos[2].camposLivres, (std::array<QString, 4>{S("A"), QString(), QString(), S("30 dias ")}));
    EXPECT_EQ(FProdutosPorInicioReferencia(*cx, QStringLiteral("REF-3")).size(), 1u);
    // Bound, so a wildcard or a quote is only itself.
    EXPECT_TRUE(FProdutosPorInicioReferencia(*cx, QStringLiteral("%")).empty());
    EXPECT_TRUE(FProdutosPorInicioReferencia(*cx, QStringLiteral("_EF")).empty());
    EXPECT_TRUE(FProdutosPorInicioReferencia(*cx, QStringLiteral("'")).empty());
    EXPECT_TRUE(FProdutosPorInicioReferencia(*cx, QStringLiteral("ref-")).empty());
}

TEST_F(ProdutoTest, FamiliaQueExigeReceitas)
{
    const struct
    {
        const char *codProd;
        bool exige;
    } casos[] = {{"000002", true}, {"000003", false}, {"000005", false}, {"000009", false}};
    for (const auto &c : casos)
        EXPECT_EQ(FFamiliaExigeReceitas(*cx, QString::fromLatin1(c.codProd)), c.exige) << c.codProd;
}

// The mark joins the caller's transaction: undone with it, kept when it commits.
TEST_F(ProdutoTest, MarcaDeGradeNaTransacaoDoChamador)
{
    {
        db::Transacao t(*cx);
        PMarcaControleGrade(*cx, QStringLiteral("000005"));
        EXPECT_EQ(gradeGravada("000005"), 1);
        t.desfazer();
    }
    EXPECT_EQ(gradeGravada("000005"), 0);
    {
        db::Transacao t(*cx);
        PMarcaControleGrade(*cx, QStringLiteral("000005"));
        t.confirmar();
    }
    EXPECT_EQ(gradeGravada("000005"), 1);
    EXPECT_EQ(gradeGravada("000003"), 0);
    PMarcaControleGrade(*cx, QStringLiteral("000009")); // no such product: nothing happens
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO")).primeira().inteiro(u"N"), 3);
}

// The grade register and the product links written in the caller's transaction: undone with it.
TEST_F(ProdutoTest, GradeELigacaoAoProduto)
{
    EXPECT_FALSE(FGradeExiste(*cx, QStringLiteral("0102")));
    EXPECT_FALSE(FGradeEmProduto(*cx, QStringLiteral("0102")));
    EXPECT_TRUE(FGradeEmProduto(*cx, QStringLiteral("0101")));
    {
        db::Transacao t(*cx);
        PIncluiGrade(*cx, QStringLiteral("0102"), QStringLiteral("TANQUE 01/02"));
        PLigaGradeAoProduto(*cx, QStringLiteral("000005"), QStringLiteral("0102"));
        EXPECT_TRUE(FGradeExiste(*cx, QStringLiteral("0102")));
        EXPECT_TRUE(FGradeCadastrada(*cx, QStringLiteral("000005"), QStringLiteral("0102")));
        t.desfazer();
    }
    EXPECT_FALSE(FGradeExiste(*cx, QStringLiteral("0102")));
    EXPECT_FALSE(FGradeEmProduto(*cx, QStringLiteral("0102")));

    PIncluiGrade(*cx, QStringLiteral("0102"), QStringLiteral("TANQUE 01/02"));
    PLigaGradeAoProduto(*cx, QStringLiteral("000005"), QStringLiteral("0102"));
    PLigaGradeAoProduto(*cx, QStringLiteral("000003"), QStringLiteral("0102"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = '0102'"))
                  .primeira()
                  .texto(u"DESCRICAO"),
              S("TANQUE 01/02"));
    PDesligaGradeDoProduto(*cx, QStringLiteral("000005"), QStringLiteral("0102"));
    EXPECT_FALSE(FGradeCadastrada(*cx, QStringLiteral("000005"), QStringLiteral("0102")));
    EXPECT_TRUE(FGradeCadastrada(*cx, QStringLiteral("000003"), QStringLiteral("0102")));
    EXPECT_TRUE(FGradeEmProduto(*cx, QStringLiteral("0102")));
    PDesligaGradeDoProduto(*cx, QStringLiteral("000003"), QStringLiteral("0102"));
    EXPECT_FALSE(FGradeEmProduto(*cx, QStringLiteral("0102")));
    PExcluiGrade(*cx, QStringLiteral("0102"));
    EXPECT_FALSE(FGradeExiste(*cx, QStringLiteral("0102")));
    EXPECT_EQ(FGradesDoProduto(*cx, QStringLiteral("000002")), (QStringList{S("0000"), S("0101")}));
}

} // namespace
