#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

// Invoice 500 of 1,000.00 with 100.00 of freight; items saved through the items' "&Ok" with the cost formula
// of the installation.
class CustoEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        portas.custo = &custo;
    }
    std::unique_ptr<EntradaProdutos> nota(const char *formula, const char *frete = "100,00")
    {
        auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "500");
        e->parametros().formulaPC = S(formula);
        e->defineTexto(S("FreteNf"), S(frete));
        compras::RespostasGravacao r;
        const shell::Recusa g = compras::FGravaCabecalhoEntrada(*cx, *e, r, portas);
        EXPECT_TRUE(g.aceita()) << g.texto.toStdString();
        return e;
    }
    shell::Recusa item(EntradaProdutos &e, const char *quantidade, const char *preco)
    {
        teste::digitaItem(e, "000100", quantidade, preco, {}, "1");
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        return compras::BtOkItensClick(*cx, e, conf, r, portas);
    }
    Decimal custoRazao()
    {
        return cx
            ->consultar(S("SELECT PRECOCUSTO FROM MVGERAL WHERE CODPROD = '000100' AND DOCUMENTO = '500' AND "
                          "TIPOAGENTE = 'F' AND TIPOMOV = '01'"))
            .primeira()
            .decimal(u"PRECOCUSTO");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    compras::CustoPelaFormula custo;
    compras::PortasGravacao portas;
    compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
};

} // namespace

TEST_F(CustoEntrada, OItemGravaOCustoDaFormula)
{
    auto e = nota("MF_PRECONF - MF_DESCVLR + MF_PERCRATEIO * MF_FRETENF / MF_QTDUNIDSAIDA");
    // 10 x (20.00 - 1.00) = 190.00 of a base 900.00 (1,000.00 less the freight): 190/900 of 100.00 per 10
    // units.
    const shell::Recusa r = item(*e, "10", "20,00");
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(custoRazao().arredondado(4), D("21.1111"));
}

TEST_F(CustoEntrada, FormulaComErroRecusaOItemSemGravarNada)
{
    auto e = nota("mf_preconf");
    const shell::Recusa r = item(*e, "10", "20,00");
    EXPECT_FALSE(r.aceita());
    EXPECT_TRUE(r.texto.contains(S("Erro durante o cálculo do Preço Custo:\r"))) << r.texto.toStdString();
    EXPECT_EQ(
        cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI WHERE NUMERONF = '500'")).primeira().inteiro(u"N"),
        0);
}

TEST_F(CustoEntrada, OCustoDoRazaoSegueOCabecalho)
{
    auto e = nota("MF_PRECONF - MF_DESCVLR + MF_PERCRATEIO * MF_FRETENF / MF_QTDUNIDSAIDA");
    ASSERT_TRUE(item(*e, "10", "20,00").aceita());
    // The freight goes to 0: the ledger's cost is the net price again.
    cx->iniciarTransacao();
    cx->executar(S("UPDATE NFENTRC SET FRETENF = 0 WHERE NUMERONF = '500'"));
    custo.PAtualizaCustoMvGeral(*cx, sessao, *e, compras::FChaveEntrada(*e));
    cx->confirmarTransacao();
    EXPECT_EQ(custoRazao(), D("19"));
    // An operation listed in GravaCusto keeps the ledger as it is.
    e->parametros().gravaCusto = S("900;901");
    cx->iniciarTransacao();
    cx->executar(S("UPDATE NFENTRC SET FRETENF = 100 WHERE NUMERONF = '500'"));
    custo.PAtualizaCustoMvGeral(*cx, sessao, *e, compras::FChaveEntrada(*e));
    cx->confirmarTransacao();
    EXPECT_EQ(custoRazao(), D("19"));
}
