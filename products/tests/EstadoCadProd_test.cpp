#include "products/EstadoCadProd.h"
#include "products/NumeracaoProduto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;
using B = BotaoProduto;

namespace {

TEstadoCadProd estado(const char *nivel, int esquema = CodigoGeral)
{
    TEstadoCadProd e;
    e.config.nivel = QString::fromLatin1(nivel);
    e.config.esquemaCodigo = esquema;
    e.HabilitaOpcao();
    return e;
}

} // namespace

TEST(EstadoCadProd, BotoesEEscPorNivel)
{
    const struct
    {
        const char *nivel;
        bool inc, alt, exc, cons, pesq, lista;
        const char *foco;
        bool escFecha;
    } casos[] = {
        {"3", true, true, true, true, true, true, "BtInc", true},
        {"2", true, true, false, true, true, true, "BtInc", true},
        {"1", false, false, false, true, true, false, "BtCons", true},
        {"0", false, false, false, false, false, false, "", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        const TEstadoCadProd e = estado(c.nivel);
        EXPECT_EQ(e.habilitado(B::Inc), c.inc);
        EXPECT_EQ(e.habilitado(B::Alt), c.alt);
        EXPECT_EQ(e.habilitado(B::Exc), c.exc);
        EXPECT_EQ(e.habilitado(B::Cons), c.cons);
        EXPECT_EQ(e.habilitado(B::Pesq), c.pesq);
        EXPECT_EQ(e.habilitado(B::Lista), c.lista);
        EXPECT_FALSE(e.habilitado(B::Ok));
        EXPECT_FALSE(e.habilitado(B::Cancelar));
        EXPECT_EQ(e.foco, QLatin1String(c.foco));
        EXPECT_FALSE(e.camposHabilitados);
        EXPECT_EQ(e.esc(ListaAberta::Nenhuma).fecha, c.escFecha);
        // No function key acts where its button is off.
        BotaoProduto b{};
        for (int f = 2; f <= 8; ++f)
            if (e.teclaFuncao(f, false, b)) {
                EXPECT_TRUE(e.habilitado(b)) << f;
            }
    }
}

TEST(EstadoCadProd, InclusaoPeloModoDeNumeracao)
{
    // -1 refuses with its message and goes back to the idle state.
    TEstadoCadProd invalido = estado("3", CodigoInvalido);
    invalido.clica(B::Inc);
    EXPECT_EQ(invalido.mensagem, FMensagemEsquemaInvalido());
    EXPECT_EQ(invalido.Opcao, shell::ModoTela::Nenhum);
    EXPECT_TRUE(invalido.habilitado(B::Inc));
    EXPECT_FALSE(invalido.habilitado(B::Ok));
    EXPECT_FALSE(invalido.camposHabilitados);

    // Typed codes start on the code; the others leave the code to the save.
    const struct
    {
        int esquema;
        const char *foco;
        bool codigo;
    } casos[] = {{CodigoDigitado, "CodProd", true},
                 {CodigoGeral, "TipoProd", false},
                 {CodigoFilial, "TipoProd", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esquema);
        TEstadoCadProd e = estado("3", c.esquema);
        e.config.controlaFracionado = true;
        e.clica(B::Inc);
        EXPECT_EQ(e.Opcao, shell::ModoTela::Inclusao);
        EXPECT_EQ(e.statusModo, S("Inclusão"));
        EXPECT_EQ(e.foco, QLatin1String(c.foco));
        EXPECT_EQ(e.codigoHabilitado, c.codigo);
        EXPECT_TRUE(e.camposHabilitados);
        EXPECT_FALSE(e.desativadoHabilitado);
        EXPECT_TRUE(e.fracionadoMarcado);
        EXPECT_TRUE(e.habilitado(B::Ok));
        EXPECT_TRUE(e.habilitado(B::Repetir));
        EXPECT_FALSE(e.habilitado(B::Alt));
        // A save starts the next inclusion.
        e.aposGravacao();
        EXPECT_EQ(e.Opcao, shell::ModoTela::Inclusao);
        EXPECT_TRUE(e.limpaCampos);
    }
}

TEST(EstadoCadProd, EscNaOrdemDasListas)
{
    const struct
    {
        ListaAberta lista;
        const char *limpa, *foco;
    } casos[] = {
        {ListaAberta::Local, "CodLocal", "EstMaximo"},
        {ListaAberta::ClasFisc, "CodClasFis", "AliqIPI"},
        {ListaAberta::SubGrupo, "CodSubGrupo", ""},
        {ListaAberta::Segmento, "Segmento", ""},
        {ListaAberta::Mensagem00, "Mensagem00", "AliqIcmsReg01"},
        {ListaAberta::Mensagem02, "Mensagem02", "AliqIcmsReg03"},
        {ListaAberta::Mensagem03, "Mensagem03", "CodFabric"},
    };
    TEstadoCadProd e = estado("3");
    e.clica(B::Inc);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.limpa);
        const RespostaEsc r = e.esc(c.lista);
        EXPECT_EQ(r.limpa, QLatin1String(c.limpa));
        EXPECT_EQ(r.foco.value(0), QLatin1String(c.foco));
        // An open list only closes: the operation goes on.
        EXPECT_FALSE(r.encerra);
        EXPECT_FALSE(r.pergunta);
        EXPECT_FALSE(r.fecha);
    }
    // A second Esc (no list open) asks in "I" and "A", ends "E" and "C" at once.
    EXPECT_TRUE(e.esc(ListaAberta::Nenhuma).pergunta);
    EXPECT_TRUE(e.esc(ListaAberta::Nenhuma).encerra);
    // The production indicator's list is cleared and the Esc goes on.
    const RespostaEsc tipo = e.esc(ListaAberta::TipoProd);
    EXPECT_EQ(tipo.limpa, QStringLiteral("TipoProd"));
    EXPECT_TRUE(tipo.encerra);

    TEstadoCadProd c = estado("3");
    c.clica(B::Cons);
    const RespostaEsc cons = c.esc(ListaAberta::Nenhuma);
    EXPECT_TRUE(cons.encerra);
    EXPECT_FALSE(cons.pergunta);
    c.PCancelaOperacao();
    EXPECT_EQ(c.Opcao, shell::ModoTela::Nenhum);
    EXPECT_TRUE(c.esc(ListaAberta::Nenhuma).fecha);

    // With the search grid up, Esc goes back from it.
    TEstadoCadProd p = estado("3");
    p.clica(B::Pesq);
    EXPECT_TRUE(p.esc(ListaAberta::Nenhuma).voltaPesquisa);
    p.PVoltarDaPesquisa();
    EXPECT_FALSE(p.ProdutoNaTela);
    EXPECT_TRUE(p.habilitado(B::Inc));
}

TEST(EstadoCadProd, TeclasDeFuncao)
{
    // F12 (other suppliers) only on the prices page and never during an inclusion.
    const struct
    {
        const char *modo;
        bool precos, age;
    } casos[] = {{"I", true, false}, {"A", true, true}, {"A", false, false}, {"C", true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.precos ? " precos" : ""));
        TEstadoCadProd e = estado("3");
        e.clica(c.modo[0] == 'I' ? B::Inc : c.modo[0] == 'A' ? B::Alt : B::Cons);
        BotaoProduto b{};
        EXPECT_EQ(e.teclaFuncao(12, c.precos, b), c.age);
    }
    // F9 statistics and F2 are off during an inclusion.
    TEstadoCadProd e = estado("3");
    e.clica(B::Inc);
    BotaoProduto b{};
    EXPECT_FALSE(e.teclaFuncao(9, false, b));
    EXPECT_FALSE(e.teclaFuncao(2, false, b));
    EXPECT_TRUE(e.teclaFuncao(11, false, b));
    EXPECT_EQ(b, B::CalculaCusto);
}

TEST(EstadoCadProd, ConsultaPesquisaEAlteracao)
{
    // Level 2: a product found in consultation may be altered, not deleted.
    TEstadoCadProd e = estado("2");
    e.clica(B::Cons);
    EXPECT_EQ(e.campoPesquisado, S("Código"));
    EXPECT_TRUE(e.codigoHabilitado);
    e.produtoEncontrado();
    EXPECT_TRUE(e.ProdutoNaTela);
    EXPECT_FALSE(e.camposHabilitados);
    EXPECT_TRUE(e.habilitado(B::Alt));
    EXPECT_FALSE(e.habilitado(B::Exc));
    EXPECT_TRUE(e.habilitado(B::Anterior));
    EXPECT_TRUE(e.habilitado(B::IncluirFoto));

    e.clica(B::Alt);
    EXPECT_EQ(e.Opcao, shell::ModoTela::Alteracao);
    EXPECT_TRUE(e.mostraProduto);
    EXPECT_TRUE(e.camposHabilitados);
    EXPECT_FALSE(e.codigoHabilitado);
    EXPECT_FALSE(e.habilitado(B::Anterior));
    EXPECT_EQ(e.foco, QStringLiteral("TipoProd"));
    EXPECT_TRUE(e.habilitado(B::IncluirFoto));
    // Saved: back to the product, shown as after a search.
    e.aposGravacao();
    EXPECT_EQ(e.Opcao, shell::ModoTela::Pesquisa);
    EXPECT_TRUE(e.ProdutoNaTela);
    EXPECT_FALSE(e.habilitado(B::Ok));

    // Alteração without a product waits for a code, and after a save waits again.
    TEstadoCadProd a = estado("3");
    a.clica(B::Alt);
    EXPECT_TRUE(a.limpaCampos);
    EXPECT_TRUE(a.codigoHabilitado);
    EXPECT_EQ(a.statusDica, S("Tecle Tab para Localizar Pela Referência"));
    EXPECT_FALSE(a.habilitado(B::IncluirFoto));
    a.produtoEncontrado();
    EXPECT_TRUE(a.camposHabilitados);
    EXPECT_TRUE(a.habilitado(B::IncluirFoto));
    a.aposGravacao();
    EXPECT_EQ(a.Opcao, shell::ModoTela::Alteracao);
    EXPECT_FALSE(a.ProdutoNaTela);
    EXPECT_TRUE(a.codigoHabilitado);

    // Search: a row taken is mode "P"; Exclusão on it deletes at once.
    TEstadoCadProd p = estado("3");
    p.clica(B::Pesq);
    EXPECT_EQ(p.statusModo, QStringLiteral("Pesquisa"));
    EXPECT_EQ(p.campoPesquisado, S("Descrição"));
    p.VoltaCons();
    EXPECT_EQ(p.Opcao, shell::ModoTela::Pesquisa);
    EXPECT_EQ(p.statusModo, QStringLiteral("Consulta"));
    EXPECT_FALSE(p.habilitado(B::Inc));
    EXPECT_TRUE(p.habilitado(B::Exc));
    p.clica(B::Exc);
    EXPECT_TRUE(p.excluiAgora);
    EXPECT_FALSE(p.ProdutoNaTela);
}

TEST(EstadoCadProd, EstoquePorLocal)
{
    TEstadoCadProd e = estado("3");
    EXPECT_FALSE(e.estoqueLocalHabilitado(true));
    e.config.estoqueLocal = true;
    EXPECT_FALSE(e.estoqueLocalHabilitado(false));
    e.clica(B::Inc);
    EXPECT_TRUE(e.estoqueLocalHabilitado(false));
    EXPECT_FALSE(e.habilitado(B::IncluirFoto));

    // Alteração: by the typed code while it waits for one, then for the product on screen.
    TEstadoCadProd a = estado("3");
    a.config.estoqueLocal = true;
    a.clica(B::Alt);
    EXPECT_FALSE(a.estoqueLocalHabilitado(false));
    EXPECT_TRUE(a.estoqueLocalHabilitado(true));
    a.produtoEncontrado();
    EXPECT_FALSE(a.codigoHabilitado);
    EXPECT_TRUE(a.estoqueLocalHabilitado(true));
}
