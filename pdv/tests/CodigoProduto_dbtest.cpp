#include "pdv/CodigoProduto.h"

#include "pdv/tests/support/BancoPdv.h"

namespace {

using namespace pdv;

class CodigoProdutoBanco : public teste::BancoPdv
{
protected:
    void produto(const char *cod, const char *ref, const char *ativo = "S")
    {
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
               "VALUES (:C, 'PRODUTO', :R, :A, 'UN', 10, 0)"),
             {{S("C"), QString::fromLatin1(cod)},
              {S("R"), QString::fromLatin1(ref)},
              {S("A"), QString::fromLatin1(ativo)}});
    }
    int compProd(const char *cod)
    {
        return int(
            cx->consultar(S("SELECT COUNT(*) AS N FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = :C"),
                          {{S("C"), QString::fromLatin1(cod)}})
                .primeira()
                .inteiro(u"N"));
    }
};

TEST_F(CodigoProdutoBanco, LookUpsBindTheScannedText)
{
    produto("000001", "7891000100103");
    produto("000002", "2001122");
    produto("000003", "O'BRIEN");
    exec("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('OLD1', '7891000100103')");
    exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000001', '0002', '555')");
    const auto consulta = FConsultaProdutosBanco(*cx, S("01"), S("N"));

    EXPECT_EQ(consulta->porCodigo(S("000001"))->referencia, S("7891000100103"));
    EXPECT_FALSE(consulta->porCodigo(S("'OR'1")));
    EXPECT_EQ(consulta->porReferencia(S("O'BRIEN")).size(), 1u);
    EXPECT_TRUE(consulta->porReferencia(S("' OR 1=1 --")).empty());
    ASSERT_EQ(consulta->porInicioReferencia(S("20011")).size(), 1u);
    EXPECT_EQ(consulta->referenciaAtual(S("OLD1")), S("7891000100103"));
    EXPECT_FALSE(consulta->referenciaAtual(S("' OR '1'='1")));
    EXPECT_EQ(consulta->gradePorCodBarra(S("555"))->second, S("0002"));
    EXPECT_FALSE(consulta->gradePorCodBarra(S("' OR '1'='1")));

    ContextoCodigo ctx;
    ctx.etiqueta = {S("2"), 7, S("P"), 5, 3};
    const ResolucaoCodigo r = FProcCodProd(*consulta, S("2001122012349"), ctx);
    EXPECT_EQ(r.codigo, S("000002"));
    EXPECT_EQ(r.quantidade, D("1.234"));
    EXPECT_EQ(FProcCodProd(*consulta, S("1"), ctx).codigo, S("000001"));
    // A scan longer than any code or reference column is simply not found.
    ctx.controleGrade = true;
    EXPECT_EQ(FProcCodProd(*consulta, S("1234567890123456789012345"), ctx).recusa.texto,
              S("Produto não cadastrado."));
    ctx.controleGrade = false;
    EXPECT_EQ(FProcCodProd(*consulta, S("1234567890123456789012345"), ctx).recusa.texto,
              S("Código não cadastrado."));
}

TEST_F(CodigoProdutoBanco, StockRowOnFirstSaleCommitsAloneOrJoinsTheSave)
{
    produto("000001", "R1");
    produto("000002", "R2");
    // No transaction open: its own short one, committed.
    EXPECT_TRUE(PGaranteCompProd(*cx, S("01"), S("000001"), S("0000")));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_FALSE(PGaranteCompProd(*cx, S("01"), S("000001"), S("0000")));
    EXPECT_EQ(compProd("000001"), 1);

    // Inside a save: written there, undone with it, and the save's transaction is left open.
    cx->iniciarTransacao();
    exec("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('X', 'Y')");
    EXPECT_TRUE(PGaranteCompProd(*cx, S("01"), S("000002"), S("0000")));
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(compProd("000002"), 0);
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM RELACIONAREFANT WHERE REFERENCIAANTIGA = 'X'")).vazio());
}

TEST_F(CodigoProdutoBanco, PromotionTablesTakeAQuotesGiftLines)
{
    exec("INSERT INTO PROMOCAO (CODPROMOCAO, CODPROD, QUANTIDADE, CODEMPRESA) VALUES (1, '000001', 2, '01')");
    exec("INSERT INTO BONUS (CODPROMOCAO, CODPROD, CODITEM, QUANTIDADE) VALUES (1, '000002', 1, 1)");
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC) VALUES ('01', '00000001')");
    exec("INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD, CODPROMOCAO, QUANTIDADE) "
         "VALUES ('01', '00000001', '000002', 1, 1)");
    const db::Resultado r = cx->consultar(
        S("select orcitempromocao.*, promocao.codprod as CodProdOriginal from orcitempromocao inner join "
          "promocao "
          "on promocao.codpromocao = orcitempromocao.codpromocao where orcitemPromocao.codorc = :codorc"),
        {{S("codorc"), S("00000001")}});
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"CODPRODORIGINAL"), S("000001"));
    // A gift line belongs to a quote that exists.
    EXPECT_ANY_THROW(
        exec("INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD) VALUES ('01', '99', '1')"));
}

} // namespace
