// What the invoicing's computations read from a real database: the operation, the parameters with
// their defaults, the tax messages and the texts' sizes of the invoice layouts.
#include "billing/faturamento/CargaFatura.h"
#include "billing/faturamento/ModeloFatura.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

} // namespace

TEST(CargaFatura, ParametrosPadraoELidos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(*cx, {"DELETE FROM PARATLM", "DELETE FROM PARANF", "DELETE FROM PARAFAT", "DELETE FROM PARACAD",
                  "DELETE FROM PARANFE"});
    ParametrosFatura p = FCarregaParametrosFatura(*cx, sessao());
    EXPECT_EQ(p.decimaisPrecosProduto, 5);
    EXPECT_EQ(p.decimaisValorNF, 2);
    EXPECT_TRUE(p.mensProd);
    EXPECT_FALSE(p.subsTribSaida);
    EXPECT_TRUE(p.percMaxDescNF.zero());

    executa(*cx,
            {"INSERT INTO PARATLM (PERCMAXDESCNF, ICMSFRETEMAIORALIQUOTA, PERCPIS, VLRMINPISCOFINS) VALUES "
             "(12.5, 's', 0.65, 10)",
             "INSERT INTO PARANF (SOMARFRETECIFTOTALNF, CALCBASEICMSIMPORTACAO, CALCTRIBUTPISCOFINS) VALUES "
             "('S', 1, 'i')",
             "INSERT INTO PARAFAT (REGIAO00, REGIAO01, MENSPROD, DECIMAISPRECOSPRODUTO) VALUES ('SP', "
             "'RJ/MG', 'N', 3)",
             "INSERT INTO PARACAD (SUBSTRIBSAIDA) VALUES ('S')",
             "INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, PERMCREDITO, ALIQCREDITO) VALUES ('02', '1', "
             "'S', 3)",
             "INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, PERMCREDITO, ALIQCREDITO) VALUES ('01', '2', "
             "'N', 1.25)"});
    shell::Sessao s = sessao();
    s.VariantesInstalacao = {S("VarianteSubsTribPelaAliquotaItem")};
    p = FCarregaParametrosFatura(*cx, s);
    EXPECT_EQ(p.percMaxDescNF, D("12.5"));
    EXPECT_TRUE(p.icmsFreteMaiorAliquota);
    EXPECT_EQ(p.percPis, D("0.65"));
    EXPECT_EQ(p.vlrMinPisCofins, D("10"));
    EXPECT_TRUE(p.somarFreteCifTotalNF);
    EXPECT_TRUE(p.calcBaseIcmsImportacao);
    EXPECT_EQ(p.calcTributPisCofins, S("I"));
    EXPECT_EQ(p.regioes[1], S("RJ/MG"));
    EXPECT_FALSE(p.mensProd);
    EXPECT_EQ(p.decimaisPrecosProduto, 3);
    EXPECT_TRUE(p.subsTribSaida);
    EXPECT_EQ(p.codRegTribut, S("2")) << "the branch's own row";
    EXPECT_EQ(p.aliqCredito, D("1.25"));
    EXPECT_TRUE(p.varianteSubsTribPelaAliquotaItem);
    EXPECT_FALSE(p.varianteTextoSubsTribAnexoXV);
}

TEST(CargaFatura, OperacaoMensagensELayout)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(
        *cx,
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, SUBSTRIBMANUAL, ICMSBASEREDUZIDA, "
         "IPIBASEST, OBSERVACAO) VALUES ('001', 'VENDA', '2', 'S', 'S', 's', 'N', ' Venda a vista ')",
         "INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('005', 'Isento conforme convênio')",
         "DELETE FROM TABULANF",
         "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, COLUNA) VALUES (1, 'Tamanho Obs.', 300, 0)",
         "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, COLUNA) VALUES (2, 'Qtd. Linhas Adic.', 12, 0)",
         "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, COLUNA) VALUES (3, 'Qtd. Colunas Adic.', 80, 0)",
         "INSERT INTO TABULANFEMP (CODEMPRESA, SERIE, POSICAO, NOME, TAMANHO, COLUNA) VALUES ('01', 'U', 1, "
         "'Qtd. Linhas Adic.', 5, 0)",
         "INSERT INTO TABULANFEMP (CODEMPRESA, SERIE, POSICAO, NOME, TAMANHO, COLUNA) VALUES ('02', 'U', 1, "
         "'Qtd. Linhas Adic.', 3, 0)"});
    const std::optional<OperacaoAbertura> op = FCarregaOperacaoAbertura(*cx, S(" 001 "));
    ASSERT_TRUE(op);
    EXPECT_EQ(op->codOper, S("001"));
    EXPECT_EQ(op->fatura.tpOperacao, S("2"));
    EXPECT_TRUE(op->fatura.subsTribManual);
    EXPECT_TRUE(op->fatura.icmsBaseReduzida);
    EXPECT_FALSE(op->fatura.ipiBaseSt);
    EXPECT_EQ(op->fatura.observacao, S("Venda a vista"));
    EXPECT_FALSE(FCarregaOperacaoAbertura(*cx, S("999")));
    EXPECT_FALSE(FCarregaOperacaoAbertura(*cx, S("")));

    EXPECT_EQ(FLocateTabMens(*cx, S("005")), std::optional<QString>(S("Isento conforme convênio")));
    EXPECT_FALSE(FLocateTabMens(*cx, S("006")));

    LayoutTextos l = FCarregaLayoutTextos(*cx, S("TABULANF"), S("01"));
    EXPECT_EQ(l.tamanhoObs, 44);
    EXPECT_EQ(l.colunaObs, 10);
    EXPECT_EQ(l.linhasAdic, 8);
    EXPECT_EQ(l.colunasAdic, 80);
    l = FCarregaLayoutTextos(*cx, S("tabulanfemp"), S("01"));
    EXPECT_EQ(l.linhasAdic, 5) << "the branch's own rows";
    EXPECT_EQ(l.tamanhoObs, 60);
    l = FCarregaLayoutTextos(*cx, S("PARATLM; DELETE FROM TABMENS"), S("01"));
    EXPECT_EQ(l.linhasAdic, 8);
    EXPECT_TRUE(FLocateTabMens(*cx, S("005")));
}

TEST(CargaFatura, ItensComOsDadosDoProduto)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(
        *cx,
        {"INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('01', '1234')",
         "UPDATE CLASFISC SET PISCONFRETIDO = '0' WHERE CODCLASFIS = '01'",
         "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODCLASFIS, SUBSTRIBSAIDA, "
         "PERCBASESUBSTRIBSAIDA, "
         "PERCICMSSUBSTRIBSAIDA, SUBSTRIBSAIDAR4, PERCBASESUBSTRIBSAIDAR4, PERCICMSSUBSTRIBSAIDAR4, "
         "CODSEGMENTOSUBTRIBSAIDA) VALUES ('000010', 'OLEO', 'P', '01', 'S', 140, 18, 's', 150, 12, ' 07 ')",
         "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000020', 'TROCA DE OLEO', 's')",
         "INSERT INTO PRODUTODETALHE (CODPROD, PRECOMAXVENDA, ALIQPIS, PIS_CST, PIS_ST) VALUES ('000010', "
         "25, "
         "1.65, '01', '0')",
         "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT, "
         "DESCONTOVLR, ALIQICM, BASEICM, ALIQISS, MENSAGEMTRIB) VALUES ('01', '00000007', '51', '00000001', "
         "'000020', "
         "'0000', "
         "1, 80, 0, 0, 0, 2.5, '')",
         "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT, "
         "DESCONTOVLR, ALIQICM, BASEICM, ALIQISS, MENSAGEMTRIB) VALUES ('01', '00000007', '51', '00000001', "
         "'000010', "
         "'0000', "
         "2, 20, 1, 18, 100, 0, '5')",
         "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT) "
         "VALUES ('01', '00000008', '51', '00000001', '000010', '0000', 9, 9)"});
    const std::vector<ItemFatura> itens = FCarregaItensFatura(*cx, S("01"), S("51"), S("00000007"));
    ASSERT_EQ(itens.size(), 2u);
    const ItemFatura &oleo = itens[0];
    EXPECT_EQ(oleo.codProd, S("000010"));
    EXPECT_EQ(oleo.quantidade, D("2"));
    EXPECT_EQ(oleo.descontoVlr, D("1"));
    EXPECT_EQ(oleo.mensagemTrib, S("5"));
    ASSERT_TRUE(oleo.st);
    EXPECT_TRUE(oleo.st->substribSaida);
    EXPECT_EQ(oleo.st->regioes[0].percBase, D("140"));
    EXPECT_TRUE(oleo.st->regioes[4].substTrib);
    EXPECT_EQ(oleo.st->regioes[4].percIcms, D("12"));
    EXPECT_FALSE(oleo.st->regioes[1].substTrib);
    EXPECT_EQ(oleo.st->codSegmentoSubTribSaida, S("07"));
    EXPECT_EQ(oleo.precoMaxVenda, std::optional<Decimal>(D("25")));
    ASSERT_TRUE(oleo.pisCofins);
    EXPECT_EQ(oleo.pisCofins->aliqPis, D("1.65"));
    EXPECT_EQ(oleo.pisCofins->pisCst, S("01"));
    EXPECT_EQ(oleo.pisConfRetido, S("0"));
    EXPECT_EQ(oleo.tipoProd, S("P"));

    const ItemFatura &servico = itens[1];
    EXPECT_EQ(servico.tipoProd, S("S"));
    EXPECT_EQ(servico.aliqIss, D("2.5"));
    EXPECT_FALSE(servico.pisCofins) << "no detail row";
    EXPECT_FALSE(servico.precoMaxVenda);
    EXPECT_TRUE(servico.pisConfRetido.isEmpty());

    EXPECT_TRUE(FCarregaItensFatura(*cx, S("02"), S("51"), S("00000007")).empty());
}
