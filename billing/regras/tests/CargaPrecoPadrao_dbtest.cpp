#include "billing/regras/CargaPrecoPadrao.h"
#include "billing/regras/ChecagensItem.h"
#include "billing/regras/OperacaoRegras.h"

#include "shell/db/TextosLinha.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using namespace faturamento;

namespace {

// Product 000010 at 10 / 12 / 14 / 16, a grade 0101 priced 30, branch 01's cost 8 and average 9;
// sale types by the price they use; term 002 adds 10 %.
class CargaPrecoPadrao : public ::testing::Test
{
public:
    // Each call starts from a fresh database (the table of cases calls it once per case).
    void SetUp() override
    {
        cx.reset();
        banco = std::make_unique<teste::BancoTeste>();
        cx = banco->conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, PRECO2, PRECO3, PRECO4) "
                 "VALUES "
                 "('000010', 'CAFE', 'UN', 10, 12, 14, 16)",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000010', '0101', 30)",
                 "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO, PRECOMEDIO) VALUES ('01', "
                 "'000010', '0000', 8, 9)",
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0002', 'PRECO 2', 2)",
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0004', 'NENHUM', 4)",
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0005', 'PRECO 4', 5)",
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0006', 'CUSTO', 6)",
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0007', 'MEDIO', 7)",
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, AUMENTOPRECO1) VALUES ('002', '30 DIAS', 10)",
             })
            cx->executar(S(s));
    }
    Decimal preco(const ContextoPrecoPadrao &ctx, const char *grade = "0000")
    {
        const std::optional<Decimal> p = FPrecoPadraoDoItem(*cx, ctx, S("000010"), S(grade));
        EXPECT_TRUE(p.has_value());
        return p.value_or(Decimal(-1));
    }
    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(CargaPrecoPadrao, PrecoDoItemPorTipoDeVendaGradePromocaoFilialEPrazo)
{
    const struct
    {
        const char *nome;
        std::function<void(CargaPrecoPadrao &, ContextoPrecoPadrao &)> prepara;
        const char *grade, *esperado;
    } casos[] = {
        {"sem tipo de venda", {}, "0000", "10"},
        {"Preço 2", [](auto &, auto &c) { c.codTVenda = S("0002"); }, "0000", "12"},
        {"Nenhum usa o nível escolhido", [](auto &, auto &c) { c.codTVenda = S("0004"), c.nivelPreco = 3; },
         "0000", "14"},
        {"Preço 4 é o código 5", [](auto &, auto &c) { c.codTVenda = S("0005"); }, "0000", "16"},
        {"Custo da filial", [](auto &, auto &c) { c.codTVenda = S("0006"); }, "0000", "8"},
        {"Preço médio da filial", [](auto &, auto &c) { c.codTVenda = S("0007"); }, "0000", "9"},
        {"preço da grade antes do tipo de venda", [](auto &, auto &c) { c.codTVenda = S("0002"); }, "0101",
         "30"},
        {"acréscimo do prazo", [](auto &, auto &c) { c.codTVenda = S("0002"), c.codPrazo = S("002"); },
         "0000", "13.2"},
        {"promoção no dia do movimento",
         [](auto &t, auto &) {
             t.cx->executar(
                 S("UPDATE PRODUTO SET PRECOPROMO = 7, DATAINIPROMO = '2026-03-01', DATAFIMPROMO = "
                   "'2026-03-10'"));
         },
         "0000", "7"},
        {"promoção vencida",
         [](auto &t, auto &) {
             t.cx->executar(
                 S("UPDATE PRODUTO SET PRECOPROMO = 7, DATAINIPROMO = '2026-03-01', DATAFIMPROMO = "
                   "'2026-03-09'"));
         },
         "0000", "10"},
        {"preços da filial",
         [](auto &t, auto &c) {
             t.cx->executar(S("UPDATE OR INSERT INTO PARAFAT (PRECOPORFILIAL) VALUES ('S') MATCHING "
                              "(PRECOPORFILIAL)"));
             t.cx->executar(S("UPDATE OR INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO2) VALUES "
                              "('01', '000010', 11, 15) MATCHING (CODEMPRESA, CODPROD)"));
             c.precoPorFilial = S("S");
             c.codTVenda = S("0002");
         },
         "0000", "15"},
        {"operação SUS vende pelo preço 2", [](auto &, auto &c) { c.usaSusNf = S("S"); }, "0101", "12"},
    };
    for (const auto &caso : casos) {
        SetUp();
        ContextoPrecoPadrao ctx;
        ctx.codEmpresa = S("01");
        ctx.dataMovimento = QDate(2026, 3, 10);
        if (caso.prepara)
            caso.prepara(*this, ctx);
        EXPECT_EQ(preco(ctx, caso.grade), D(caso.esperado)) << caso.nome;
    }
}

TEST_F(CargaPrecoPadrao, ProdutoNaoCadastradoNaoTemPreco)
{
    ContextoPrecoPadrao ctx;
    ctx.codEmpresa = S("01");
    EXPECT_FALSE(FPrecoPadraoDoItem(*cx, ctx, S("000099"), S("0000")));
}

// The operation's flags the rules take, from the entry's operations only.
TEST(OperacaoRegras, CarregaAsMarcasDaOperacaoDaEntrada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, NOP2, ICMS, IPI, DEVCMP, "
          "ISENCAOISS, NFEAJUSTE, DEVCONSIGNAOVEND, USASUSNF) VALUES ('001', 'DEVOLUCAO', '2', 'S', "
          "'5202/6202', '5411/    ', 'N', 'S', 'S', 'S', '1', 'S', 'N')"));
    cx->executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', 'X', '2', 'N')"));
    cx->executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('003', 'COMPRA', '5')"));
    // As the entry keeps the operation's row and reads its flags.
    const auto carrega = [&](const QString &codOper) -> std::optional<OperacaoRegras> {
        const std::optional<db::Linha> l = FLinhaOperacao(*cx, codOper);
        if (!l)
            return std::nullopt;
        return FOperacaoRegras(db::textosDaLinha(*l));
    };
    const std::optional<OperacaoRegras> o = carrega(S(" 001 "));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->tpOperacao, S("2"));
    EXPECT_EQ(o->nop, S("5202/6202"));
    EXPECT_EQ(o->nop2, S("5411/"));
    EXPECT_TRUE(o->devCmp && o->ipi && o->isencaoIss && o->devConsigNaoVend && o->ajusteNfe());
    EXPECT_FALSE(o->devVenda || o->devConsig || o->faturamentoConsignacao);
    EXPECT_EQ(o->usaSusNf, std::optional<QString>(S("N")));
    const OperacaoImpostos imp = o->impostos();
    EXPECT_EQ(imp.icms, S("N"));
    EXPECT_TRUE(imp.ipi && imp.devCmp);
    EXPECT_FALSE(carrega(S("002"))) << "inativa";
    EXPECT_FALSE(carrega(S("003"))) << "tipo fora da entrada";
    EXPECT_FALSE(carrega(S("")));
}

} // namespace
