#include "products/DescricaoCadProd.h"
#include "products/EstadoCadProd.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/Mensagens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace produtos;
using shell::Botao;

namespace {

// The product register's screen as the mode machine sees it: the buttons it shows and a key that
// finds the products kept here.
struct TelaProduto : shell::GanchosCadastro
{
    QString nivel, chave;
    std::set<QString> produtos{QStringLiteral("000001")};
    shell::Botoes botoes;
    void limpaCampos() override {}
    void habilitaCampos(bool) override {}
    void habilitaChave(bool) override {}
    void focaChave() override {}
    void focaCampoSeguinte() override {}
    void focaBotao(Botao) override {}
    void mostraGrade(bool) override {}
    void mostraEstado(const QString &) override {}
    void mostraBotoes(const shell::Botoes &b) override { botoes = b; }
    QString textoChave() override { return chave; }
    void limpaChave() override { chave.clear(); }
    QString nivelAcesso() override { return nivel; }
    void avisaRecusa(const shell::Recusa &) override {}
    bool perguntaExclusao(const QString &) override { return true; }
    bool localizaChave() override { return produtos.count(chave) > 0; }
    void mostraDados() override {}
    bool validaDados() override { return true; }
    void gravaDados() override {}
    void apagaRegistro() override {}
    void aplicaAtualizacoes() override {}
    void iniciaTransacao() override {}
    void confirmaTransacao() override {}
    void desfazTransacao() override {}
    void proximoRegistro() override {}
    void registroAnterior() override {}
    void imprimeLista() override {}
};

// The product's buttons the machine has, each with the one of the form's state.
const std::pair<Botao, BotaoProduto> kBotoes[] = {
    {Botao::Incluir, BotaoProduto::Inc},
    {Botao::Alterar, BotaoProduto::Alt},
    {Botao::Excluir, BotaoProduto::Exc},
    {Botao::Consulta, BotaoProduto::Cons},
    {Botao::Lista, BotaoProduto::Lista},
    {Botao::Pesquisa, BotaoProduto::Pesq},
    {Botao::Ok, BotaoProduto::Ok},
    {Botao::Cancelar, BotaoProduto::Cancelar},
    {Botao::Anterior, BotaoProduto::Anterior},
    {Botao::Proximo, BotaoProduto::Proximo},
};

} // namespace

// The machine on the product's description enables, at each level and in each state the clerk
// reaches (idle, Inclusão and the next one after Ok, Consulta before and after a code, a product
// chosen in the search, its Alteração and the way back to it after Ok, Exclusão), the buttons the
// form's own state enables; the search grid itself is the one state where they part.
TEST(MaquinaCadProd, OsModosDaDescricaoSaoOsDoForm)
{
    shell::MensageiroGravador mensagens{true};
    using Passo = std::function<void(shell::TMaquinaCadastro &, TelaProduto &, TEstadoCadProd &)>;
    const auto clica = [](Botao b, BotaoProduto p) {
        // As the clerk would: only a button in sight and enabled.
        return Passo([b, p](shell::TMaquinaCadastro &m, TelaProduto &t, TEstadoCadProd &e) {
            if (t.botoes[b])
                m.clica(b);
            e.clica(p);
        });
    };
    const Passo achaCodigo = [](shell::TMaquinaCadastro &m, TelaProduto &t, TEstadoCadProd &e) {
        if (!m.chaveHabilitada() || !e.codigoHabilitado)
            return;
        t.chave = QStringLiteral("000001");
        m.PSaidaCampoChave(true);
        e.produtoEncontrado();
    };
    const Passo escolheNaPesquisa = [](shell::TMaquinaCadastro &m, TelaProduto &t, TEstadoCadProd &e) {
        if (m.estado() != shell::EstadoCadastro::PesquisaGrade || !e.pesquisaVisivel)
            return;
        t.chave = QStringLiteral("000001");
        m.PSelecionaPesquisa();
        e.VoltaCons();
    };
    const Passo grava = [](shell::TMaquinaCadastro &m, TelaProduto &t, TEstadoCadProd &e) {
        if (t.botoes[Botao::Ok])
            m.clica(Botao::Ok);
        if (e.habilitado(BotaoProduto::Ok))
            e.aposGravacao();
    };
    const Passo cancela = [](shell::TMaquinaCadastro &m, TelaProduto &t, TEstadoCadProd &e) {
        if (t.botoes[Botao::Cancelar])
            m.clica(Botao::Cancelar);
        if (e.habilitado(BotaoProduto::Cancelar))
            e.PCancelaOperacao();
    };
    const struct
    {
        const char *nome;
        std::vector<Passo> passos;
    } caminhos[] = {
        {"idle", {}},
        {"Inclusão and the next one", {clica(Botao::Incluir, BotaoProduto::Inc), grava}},
        {"Consulta, a code found, Alteração, back to it",
         {clica(Botao::Consulta, BotaoProduto::Cons), achaCodigo, clica(Botao::Alterar, BotaoProduto::Alt),
          grava}},
        {"a product chosen in the search, altered",
         {clica(Botao::Pesquisa, BotaoProduto::Pesq), escolheNaPesquisa,
          clica(Botao::Alterar, BotaoProduto::Alt), grava}},
        {"Alteração by a code, the next code", {clica(Botao::Alterar, BotaoProduto::Alt), achaCodigo, grava}},
        {"Exclusão of a product consulted",
         {clica(Botao::Consulta, BotaoProduto::Cons), achaCodigo, clica(Botao::Excluir, BotaoProduto::Exc)}},
        {"Exclusão by a code, cancelled", {clica(Botao::Excluir, BotaoProduto::Exc), cancela}},
    };
    for (const char *nivel : {"3", "2", "1", "0"})
        for (const auto &c : caminhos) {
            TelaProduto tela;
            tela.nivel = QLatin1String(nivel);
            shell::TMaquinaCadastro maquina(tela);
            maquina.PDefineOpcoes(shell::FOpcoesMaquina(descricaoCadProd()));
            maquina.PConfiguraCadastro(descricaoCadProd().entidade, true);
            maquina.FormShow();
            TEstadoCadProd estado;
            estado.config.nivel = tela.nivel;
            estado.config.esquemaCodigo = CodigoDigitado;
            estado.HabilitaOpcao();
            for (std::size_t i = 0; i <= c.passos.size(); ++i) {
                SCOPED_TRACE(std::string(nivel) + ": " + c.nome + ", step " + std::to_string(i));
                if (i > 0)
                    c.passos[i - 1](maquina, tela, estado);
                // The form's Exclusão of a product on screen deletes it and ends the operation.
                if (estado.excluiAgora)
                    estado.PCancelaOperacao();
                // The search grid in place of the pages keeps the idle buttons on the form; the machine
                // leaves only Voltar there.
                if (estado.pesquisaVisivel)
                    continue;
                for (const auto &[b, p] : kBotoes)
                    EXPECT_EQ(tela.botoes[b], estado.habilitado(p)) << shell::FNomeBotao(b).toStdString();
            }
        }
}

// Esc in an open list and F12 as the description says them for the register form, each as the
// form's state answers: the list's code cleared and the focus on the field the state names; F12
// only on the prices page.
TEST(MaquinaCadProd, EscNaListaETeclaDaPaginaComoOEstado)
{
    const std::pair<const char *, ListaAberta> listas[] = {
        {"CodLocal", ListaAberta::Local},        {"CodClasFis", ListaAberta::ClasFisc},
        {"CodSubGrupo", ListaAberta::SubGrupo},  {"Mensagem00", ListaAberta::Mensagem00},
        {"Mensagem01", ListaAberta::Mensagem01}, {"Mensagem02", ListaAberta::Mensagem02},
        {"Mensagem03", ListaAberta::Mensagem03}, {"SegmSubTrib", ListaAberta::Segmento},
    };
    TEstadoCadProd estado;
    estado.HabilitaOpcao();
    estado.clica(BotaoProduto::Inc);
    for (const auto &[nome, lista] : listas) {
        SCOPED_TRACE(nome);
        const shell::CampoCadastro *c = FCampoCadProd(QLatin1String(nome));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->listaAoLado);
        const RespostaEsc r = estado.esc(lista);
        EXPECT_EQ(c->focoAposEsc, r.foco);
        EXPECT_FALSE(r.encerra || r.fecha || r.pergunta);
    }
    EXPECT_TRUE(FCampoCadProd(QStringLiteral("MensagemDiversos"))->focoAposEsc.isEmpty());

    const shell::DescricaoCadastro &d = descricaoCadProd();
    const auto f12 =
        std::find_if(d.botoes.begin(), d.botoes.end(), [](const auto &b) { return b.tecla == 12; });
    ASSERT_NE(f12, d.botoes.end());
    EXPECT_EQ(f12->nome, QStringLiteral("OutrosFornecedores"));
    EXPECT_EQ(f12->paginaDaTecla, PaginaPrecos);
    estado.PCancelaOperacao();
    estado.clica(BotaoProduto::Cons);
    estado.produtoEncontrado();
    BotaoProduto b{};
    EXPECT_FALSE(estado.teclaFuncao(12, false, b));
    EXPECT_TRUE(estado.teclaFuncao(12, true, b));
    EXPECT_EQ(b, BotaoProduto::OutrosFornecedores);
}
