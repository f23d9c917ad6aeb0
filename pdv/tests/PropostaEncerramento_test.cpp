#include "pdv/encerramento/PropostaEncerramento.h"

#include "security/HashSenha.h"
#include "shell/nucleo/MensagensComuns.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// An order of `total` with nothing paid yet; `custo` 0 leaves the profit unknown.
EstadoEncerramento estado(const char *total, const char *custo = "0")
{
    EstadoEncerramento e;
    e.TotalGeral = D(total);
    PValorTroco(e);
    e.parametros.exibirLucroPdv = 1;
    e.CustoTotalPedido = D(custo);
    return e;
}

const QString &hashSegredo()
{
    static const QString h = seguranca::FGeraHashSenha(QStringLiteral("segredo"));
    return h;
}

// The difference, its caption and what the closing takes on OK.
TEST(PropostaEncerramento, DescontoOuAcrescimo)
{
    struct Caso
    {
        const char *proposta, *diferenca, *perc;
        bool acrescimo;
        const char *desconto, *acrescimoVenda, *totalVenda, *descontoProposta;
    };
    const Caso casos[] = {
        {"180.00", "20.00", "10.00", false, "20.00", "0", "180.00", "20.00"},
        {"220.00", "20.00", "10.00", true, "0", "20.00", "220.00", "0"},
        {"200.00", "0", "0", true, "0", "0", "200.00", "0"},
        {"133.33", "66.67", "33.34", false, "66.67", "0", "133.33", "66.67"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.proposta);
        EstadoEncerramento e = estado("200.00");
        PropostaEncerramento p;
        PAbreProposta(p, e);
        EXPECT_EQ(p.VlrPedido, D("200.00"));
        const GeracaoProposta g = PGeraProposta(p, e, {}, D(c.proposta));
        ASSERT_TRUE(g.aceita());
        EXPECT_FALSE(g.avisoLucro);
        EXPECT_EQ(p.VlrDiferencaP, D(c.diferenca));
        EXPECT_EQ(p.PercDescontoP, D(c.perc));
        EXPECT_EQ(p.legenda(), c.acrescimo ? S("Acréscimo(%)") : S("Desconto(%)"));
        EXPECT_TRUE(brPropotaOkClick(p, e, {}, D(c.proposta), {}, false).aceita());
        EXPECT_EQ(e.Desconto, D(c.desconto));
        EXPECT_EQ(e.Acrescimo, D(c.acrescimoVenda));
        EXPECT_EQ(e.TotalVenda, D(c.totalVenda));
        EXPECT_EQ(e.TotalRestante, D(c.totalVenda));
        EXPECT_EQ(e.DescontoProposta, D(c.descontoProposta));
        EXPECT_EQ(p.ValorProposta, D(c.proposta));
    }
}

TEST(PropostaEncerramento, ValorNaoPositivoRecusado)
{
    for (const char *v : {"0", "-1.00"}) {
        SCOPED_TRACE(v);
        EstadoEncerramento e = estado("200.00");
        const EstadoEncerramento antes = e;
        PropostaEncerramento p;
        PAbreProposta(p, e);
        const GeracaoProposta g = PGeraProposta(p, e, {}, D(v));
        EXPECT_EQ(g.texto, kMsgPropostaZero);
        EXPECT_EQ(g.campo, S("VlrProposta"));
        const shell::Recusa r = brPropotaOkClick(p, e, {}, D(v), {}, false);
        EXPECT_EQ(r.texto, S("Valor da proposta não pode ser menor ou igual a 0(zero)!"));
        EXPECT_EQ(e, antes);
    }
}

// The minimum profit asks for the proposal password unless the manager released it remotely.
TEST(PropostaEncerramento, SenhaDoLucroMinimo)
{
    struct Caso
    {
        const char *nome, *custo, *minimo, *proposta, *senha;
        bool remota;
        bool aviso;        // evaluating warns of the minimum
        const char *lucro; // LucroProposta
        QString recusa;
    };
    const QString vazia = kMsgSenhaPropostaVazia;
    const QString invalida = shell::kMsgSenhaInvalida;
    const Caso casos[] = {
        {"sem custo, sem minimo", "0", "0", "180.00", "", false, false, "0", {}},
        // No known cost leaves the profit at 0: any minimum above 0 asks.
        {"sem custo, minimo", "0", "5", "180.00", "", false, false, "0", vazia},
        {"sem custo, senha certa", "0", "5", "180.00", "segredo", false, false, "0", {}},
        {"sem custo, senha errada", "0", "5", "180.00", "outra", false, false, "0", invalida},
        {"12% contra 15", "160.00", "15", "179.20", "", false, true, "12.00", vazia},
        {"12% com a senha", "160.00", "15", "179.20", "segredo", false, true, "12.00", {}},
        {"12% liberada remota", "160.00", "15", "179.20", "", true, true, "12.00", {}},
        {"15% no minimo", "160.00", "15", "184.00", "", false, false, "15.00", {}},
        // Grouped thousands read back whole.
        {"1150%", "10.00", "1200", "125.00", "", false, true, "1150.00", vazia},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoEncerramento e = estado("200.00", c.custo);
        const ParametrosProposta par{D(c.minimo), hashSegredo()};
        PropostaEncerramento p;
        PAbreProposta(p, e);
        const GeracaoProposta g = PGeraProposta(p, e, par, D(c.proposta));
        EXPECT_TRUE(g.aceita());
        EXPECT_EQ(g.avisoLucro, c.aviso);
        EXPECT_EQ(p.LucroProposta, D(c.lucro));
        EXPECT_EQ(p.LucroP.isEmpty(), D(c.custo).zero());
        const shell::Recusa r = brPropotaOkClick(p, e, par, D(c.proposta), S(c.senha), c.remota);
        EXPECT_EQ(r.texto, c.recusa);
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("SenhaProposta"));
            EXPECT_TRUE(r.limpaCampo);
            EXPECT_TRUE(p.pedeSenha);
            EXPECT_EQ(e.TotalVenda, D("200.00"));
        } else {
            EXPECT_EQ(e.TotalVenda, D(c.proposta));
        }
    }
}

// No proposal password configured: no typed text matches it.
TEST(PropostaEncerramento, SemSenhaGravadaNadaConfere)
{
    EstadoEncerramento e = estado("200.00");
    const ParametrosProposta par{D("5"), {}};
    PropostaEncerramento p;
    PAbreProposta(p, e);
    EXPECT_EQ(brPropotaOkClick(p, e, par, D("180.00"), S("qualquer"), false).texto, shell::kMsgSenhaInvalida);
}

TEST(PropostaEncerramento, CancelarELimpar)
{
    EstadoEncerramento e = estado("200.00", "100.00");
    PropostaEncerramento p;
    PAbreProposta(p, e);
    ASSERT_TRUE(PGeraProposta(p, e, {}, D("220.00")).aceita());
    ASSERT_TRUE(brPropotaOkClick(p, e, {}, D("220.00"), {}, false).aceita());
    EXPECT_EQ(e.TotalVenda, D("220.00"));
    // Clearing undoes the surcharge.
    PLimpaProposta(p, e);
    EXPECT_EQ(e.Acrescimo, Decimal());
    EXPECT_EQ(e.TotalVenda, D("200.00"));
    EXPECT_EQ(e.TotalRestante, D("200.00"));
    EXPECT_EQ(p.VlrProposta, Decimal());

    PAbreProposta(p, e);
    ASSERT_TRUE(PGeraProposta(p, e, {}, D("150.00")).aceita());
    const QString lucroPedido = p.LucroPedido;
    EXPECT_FALSE(lucroPedido.isEmpty());
    EXPECT_EQ(btCancelarPropostaClick(p, e), lucroPedido);
    EXPECT_EQ(p.VlrProposta, Decimal());
    EXPECT_EQ(p.ValorProposta, Decimal());
    EXPECT_EQ(e.TotalVenda, D("200.00"));
}

} // namespace
