#include "purchases/entrada/ConhecimentoFrete.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/ChecagensCabecalho.h"
#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using shell::ModoTela;

namespace {

class ConhecimentoFreteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        cx->executar(
            S("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'D')"));
        cx->executar(S("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'RECEITAS', 'C')"));
        e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "600", "902");
        e->defineTexto(S("NumeroConhec"), S("C1"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    std::unique_ptr<compras::EntradaProdutos> e;
};

} // namespace

TEST_F(ConhecimentoFreteTest, TotalDasNotasDoConhecimento)
{
    e->campo(S("TotalNfConhec")).habilitado = true;
    for (const auto &[total, texto] :
         {std::pair{"1.000,00", ""},
          {"999,99", "Valor total das notas do conhecimento não "
                     "pode ser inferior ao valor total da nota."},
          {"0,00", "Informe o valor total das notas fiscais do conhecimento."}}) {
        e->defineTexto(S("TotalNfConhec"), S(total));
        EXPECT_EQ(compras::TotalNfConhecExit2(*e).texto, S(texto)) << total;
    }
    // No bill number: nothing asked of its total.
    e->defineTexto(S("NumeroConhec"), QString());
    EXPECT_TRUE(compras::TotalNfConhecExit2(*e).aceita());
    // Opened for a new bill, a total below the invoice's is raised to it.
    e->defineTexto(S("NumeroConhec"), S("C1"));
    e->defineTexto(S("TotalNfConhec"), S("10,00"));
    compras::PHabilitaDadosConhecimento(*e);
    EXPECT_EQ(e->texto(S("TotalNfConhec")), S("1.000,00"));
}

TEST_F(ConhecimentoFreteTest, SituacaoTributariaPelaBase)
{
    e->defineTexto(S("FreteConhec"), S("100,00"));
    e->defineTexto(S("BaseIcmConhec"), S("100,00"));
    compras::BaseIcmConhecChange(*e);
    EXPECT_EQ(e->texto(S("SitFreteConhec")), S("1"));
    EXPECT_EQ(e->texto(S("MostraSitFrete")), S("Tributado"));
    EXPECT_FALSE(e->campo(S("SitFreteConhec")).habilitado);
    e->defineTexto(S("BaseIcmConhec"), S("80,00"));
    compras::BaseIcmConhecChange(*e);
    EXPECT_TRUE(e->texto(S("SitFreteConhec")).isEmpty());
    EXPECT_TRUE(e->campo(S("SitFreteConhec")).habilitado);
    EXPECT_EQ(e->texto(S("LbSTConhec")), S("Parte não Tribut"));
    // A choice made stays.
    e->defineTexto(S("SitFreteConhec"), S("3"));
    compras::BaseIcmConhecChange(*e);
    EXPECT_EQ(e->texto(S("SitFreteConhec")), S("3"));
    e->defineTexto(S("SitFreteConhec"), S("1"));
    EXPECT_EQ(compras::SitFreteConhecExit2(*e).texto, S("Situação tributária inválida."));
}

TEST_F(ConhecimentoFreteTest, NumeroSemTransportadoraEContaCaixa)
{
    EXPECT_EQ(compras::NumeroConhecExit(*cx, *e).texto, compras::kMsgTransportadoraDoConhecimento);
    e->defineTexto(S("NumeroConhec"), QString());
    e->defineTexto(S("FreteConhec"), S("50,00"));
    e->foco.clear();
    EXPECT_TRUE(compras::NumeroConhecExit(*cx, *e).aceita());
    EXPECT_EQ(e->foco, S("BtOk"));
    EXPECT_TRUE(e->texto(S("FreteConhec")).isEmpty());
    EXPECT_EQ(e->texto(S("CifFob")), S("C"));

    e->campo(S("ContaCxa")).habilitado = true;
    for (compras::OperacaoEntrada &op : e->parametros().operacoes)
        op.colunas[S("INFCONTACXA")] = S("S");
    struct Caso
    {
        const char *conta, *texto;
    };
    for (const Caso &c : {Caso{"", "Conta caixa obrigatória, de acordo com o tipo de operação."},
                          Caso{"1010001", ""}, Caso{"10.10.001", ""}, Caso{"2010001", "Conta inexistente."},
                          Caso{"9999999", "Conta inexistente."}}) {
        e->defineTexto(S("ContaCxa"), S(c.conta));
        const shell::Recusa r = compras::ContaCxaExit2(*cx, *e);
        EXPECT_EQ(r.texto, S(c.texto)) << c.conta;
        EXPECT_EQ(r.limpaCampo, r.recusada() && *c.conta) << c.conta;
    }
    QString oc = S("9999999");
    EXPECT_EQ(compras::FValidaContaCxaOC(*cx, *e, oc, true).texto, compras::kMsgContaCaixaInexistente);
    EXPECT_TRUE(oc.isEmpty());
    EXPECT_EQ(compras::FValidaContaCxaOC(*cx, *e, oc, true).texto, compras::kMsgContaCaixaObrigatoria);
    EXPECT_TRUE(compras::FValidaContaCxaOC(*cx, *e, oc, false).aceita());
}

TEST_F(ConhecimentoFreteTest, HistoricoSoParaOperacaoQueGeraPagar)
{
    for (const auto &[oper, habilitado] : {std::pair{"902", true}, {"901", false}}) {
        e->defineTexto(S("CodOper"), S(oper));
        ASSERT_TRUE(compras::CodOperExit2(*e, false, false).aceita()) << oper;
        EXPECT_EQ(e->campo(S("HistPagar")).habilitado, habilitado) << oper;
    }
}

TEST_F(ConhecimentoFreteTest, NovoConhecimentoComecaVazio)
{
    struct Caso
    {
        ModoTela modo;
        const char *ordem, *guardado;
        bool limpa;
    };
    for (const Caso &c :
         {Caso{ModoTela::Inclusao, "", "", true}, Caso{ModoTela::Inclusao, "000042", "", false},
          Caso{ModoTela::Alteracao, "", "C0", true}, Caso{ModoTela::Alteracao, "", "C1", false}}) {
        e->modoCab = c.modo;
        e->defineTexto(S("NumeroOc"), S(c.ordem));
        e->registroEntrada[S("NUMEROCONHEC")] = S(c.guardado);
        e->defineTexto(S("FreteConhec"), S("50,00"));
        e->defineTexto(S("CifFob"), S("F"));
        compras::PLimpaDadosConhecimento(*e);
        EXPECT_EQ(e->texto(S("FreteConhec")).isEmpty(), c.limpa) << c.ordem << c.guardado;
        EXPECT_EQ(e->texto(S("CifFob")), c.limpa ? S("C") : S("F"));
    }
}
