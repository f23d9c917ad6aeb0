#include "clients/DescricaoCliente.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/TelaMaquina.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using shell::Botao;
using shell::EstadoCadastro;
using shell::ModoTela;

namespace {

// The machine on the client description at a level, idle; `bloqueiaAlteracao`: the installation
// keeps level "2" from altering clients; `codigoDigitado`: the code is typed, not numbered by the save.
struct Cadastro
{
    teste::TelaMaquina tela;
    shell::TMaquinaCadastro maquina{tela};
    Cadastro(const char *nivel, bool bloqueiaAlteracao = false, bool codigoDigitado = false)
    {
        tela.nivel = QLatin1String(nivel);
        tela.registros = {QStringLiteral("00000001")};
        maquina.PDefineOpcoes(shell::FOpcoesMaquina(clientes::descricaoCliente(), [&](const QString &v) {
            return bloqueiaAlteracao && v == u"BloqAltCliNivel2";
        }));
        maquina.PConfiguraCadastro(clientes::descricaoCliente().entidade, codigoDigitado);
        maquina.FormShow();
    }
    bool habilitado(Botao b) const { return tela.botoes[b]; }
    // The client typed as the key and confirmed with Enter.
    void achaCliente()
    {
        tela.chave = QStringLiteral("00000001");
        maquina.PSaidaCampoChave(true);
    }
};

const int kOutrasChaves = int(clientes::descricaoCliente().outrasChaves.size());

} // namespace

// The idle buttons by level, and Alteração/Exclusão after a client is shown.
TEST(MaquinaCadClieTest, BotoesPorNivel)
{
    struct Caso
    {
        const char *nivel;
        bool bloqAlt;
        bool inc, alt, exc, cons, pesq, lista;
        bool altMostrado, excMostrado;
    };
    const Caso casos[] = {
        {"3", false, true, true, true, true, true, true, true, true},
        {"3", true, true, true, true, true, true, true, true, true},
        {"2", false, true, true, false, true, true, true, true, false},
        {"2", true, true, false, false, true, true, true, false, false},
        {"1", false, false, false, false, true, true, false, false, false},
        {"0", false, false, false, false, false, false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nivel) + (c.bloqAlt ? " BloqAltCliNivel2" : ""));
        Cadastro e(c.nivel, c.bloqAlt);
        EXPECT_EQ(e.habilitado(Botao::Incluir), c.inc);
        EXPECT_EQ(e.habilitado(Botao::Alterar), c.alt);
        EXPECT_EQ(e.habilitado(Botao::Excluir), c.exc);
        EXPECT_EQ(e.habilitado(Botao::Consulta), c.cons);
        EXPECT_EQ(e.habilitado(Botao::Pesquisa), c.pesq);
        EXPECT_EQ(e.habilitado(Botao::Lista), c.lista);
        EXPECT_FALSE(e.habilitado(Botao::Cancelar));
        EXPECT_FALSE(e.habilitado(Botao::Ok));
        if (!c.cons)
            continue;
        e.maquina.clica(Botao::Consulta);
        e.achaCliente();
        EXPECT_EQ(e.maquina.estado(), EstadoCadastro::ConsultaComRegistro);
        EXPECT_TRUE(e.maquina.RegistroSelecionado());
        EXPECT_FALSE(e.maquina.entradas());
        EXPECT_EQ(e.habilitado(Botao::Alterar), c.altMostrado);
        EXPECT_EQ(e.habilitado(Botao::Excluir), c.excMostrado);
        EXPECT_TRUE(e.habilitado(Botao::Proximo));
    }
}

// F7 cycles code, document, trade name, phone and back; the mode becomes Consulta while the status
// bar keeps Alteração. A client then found is shown read-only and F7 does nothing any more.
TEST(MaquinaCadClieTest, CicloF7NaEntradaDaChave)
{
    const auto &outras = clientes::descricaoCliente().outrasChaves;
    ASSERT_EQ(kOutrasChaves, 3);
    EXPECT_EQ(clientes::descricaoCliente().dicaChave, S("Para procurar pelo CNPJ/CPF tecle F7"));
    Cadastro e("3");
    e.maquina.clica(Botao::Alterar);
    EXPECT_EQ(e.tela.status, S("Alteração"));
    EXPECT_EQ(e.maquina.estado(), EstadoCadastro::AguardaChave);
    EXPECT_TRUE(e.maquina.chaveHabilitada());
    struct Passo
    {
        int outra;
        const char *campo, *dica;
    };
    const Passo passos[] = {
        {1, "CGCCPF", "Para procurar pelo nome fantasia tecle F7"},
        {2, "NOMEFANTASIA", "Para procurar pelo telefone tecle F7"},
        {3, "FONE", "Para procurar pelo código tecle F7"},
        {0, nullptr, nullptr},
        {1, "CGCCPF", "Para procurar pelo nome fantasia tecle F7"},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.outra);
        ASSERT_TRUE(e.maquina.PAlternaChave(kOutrasChaves));
        EXPECT_EQ(e.maquina.Modo(), ModoTela::Consulta);
        EXPECT_EQ(e.tela.status, S("Alteração"));
        ASSERT_EQ(e.maquina.outraChave(), p.outra);
        if (p.campo) {
            EXPECT_EQ(outras[std::size_t(p.outra - 1)].campo, QLatin1String(p.campo));
            EXPECT_EQ(outras[std::size_t(p.outra - 1)].dica, S(p.dica));
        }
    }
    e.achaCliente();
    EXPECT_EQ(e.maquina.estado(), EstadoCadastro::ConsultaComRegistro);
    EXPECT_FALSE(e.maquina.entradas());
    EXPECT_TRUE(e.habilitado(Botao::Alterar));
    EXPECT_FALSE(e.maquina.PAlternaChave(kOutrasChaves)); // no key entry any more

    Cadastro ocioso("3");
    EXPECT_FALSE(ocioso.maquina.PAlternaChave(kOutrasChaves));
    ocioso.maquina.clica(Botao::Incluir);
    EXPECT_FALSE(ocioso.maquina.PAlternaChave(kOutrasChaves)); // not in Inclusão
}

// Inclusão opens the fields with Ok and asks before it is abandoned; so does an Alteração, not a
// Consulta. Level "2" kept from Alteração by the installation gets no Alteração from a client shown.
TEST(MaquinaCadClieTest, InclusaoEAbandono)
{
    EXPECT_TRUE(clientes::descricaoCliente().perguntaAbandono);
    const struct
    {
        Botao modo;
        bool achaCliente, abandonoPergunta;
    } casos[] = {{Botao::Incluir, false, true},
                 {Botao::Alterar, true, true},
                 {Botao::Consulta, true, false},
                 {Botao::Excluir, false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.modo));
        Cadastro e("3");
        e.maquina.clica(c.modo);
        if (c.achaCliente)
            e.achaCliente();
        EXPECT_TRUE(e.habilitado(Botao::Cancelar));
        EXPECT_EQ(shell::FModoGrava(e.maquina.Modo()), c.abandonoPergunta);
    }
    // The fields open at once, the code among them only when it is typed.
    for (const bool digitado : {false, true}) {
        SCOPED_TRACE(digitado ? "code typed" : "code numbered by the save");
        Cadastro i("3", false, digitado);
        i.maquina.clica(Botao::Incluir);
        EXPECT_EQ(i.tela.status, S("Inclusão"));
        EXPECT_TRUE(i.maquina.entradas());
        EXPECT_EQ(i.maquina.chaveHabilitada(), digitado);
        EXPECT_TRUE(i.habilitado(Botao::Ok));
        EXPECT_FALSE(i.habilitado(Botao::Incluir));
    }

    Cadastro bloqueado("2", true);
    bloqueado.maquina.clica(Botao::Consulta);
    bloqueado.achaCliente();
    EXPECT_FALSE(bloqueado.habilitado(Botao::Alterar));
    bloqueado.maquina.clica(Botao::Alterar); // not offered: nothing
    EXPECT_EQ(bloqueado.maquina.Modo(), ModoTela::Consulta);
}

// The search grid: a chosen row is browsed; Voltar and Esc go back to idle; Esc closes the form
// only when idle. Exclusão by a code deletes and waits for the next code; of the client on screen,
// and Ok of an Alteração of it, end in idle.
TEST(MaquinaCadClieTest, PesquisaEscEExclusao)
{
    Cadastro e("2");
    e.maquina.clica(Botao::Pesquisa);
    EXPECT_EQ(e.maquina.estado(), EstadoCadastro::PesquisaGrade);
    EXPECT_EQ(e.tela.status, S("Pesquisa"));
    EXPECT_TRUE(e.habilitado(Botao::Voltar));
    EXPECT_FALSE(e.maquina.FPodeFechar()); // leaves the grid, does not close
    EXPECT_EQ(e.maquina.estado(), EstadoCadastro::Ocioso);
    EXPECT_TRUE(e.habilitado(Botao::Incluir));
    EXPECT_FALSE(e.habilitado(Botao::Voltar));

    e.maquina.clica(Botao::Pesquisa);
    e.tela.chave = QStringLiteral("00000001");
    e.maquina.PSelecionaPesquisa();
    EXPECT_EQ(e.maquina.estado(), EstadoCadastro::PesquisaEscolhida);
    EXPECT_TRUE(e.maquina.RegistroSelecionado());
    EXPECT_TRUE(e.habilitado(Botao::Alterar));
    EXPECT_FALSE(e.habilitado(Botao::Excluir)); // level 2
    EXPECT_TRUE(e.habilitado(Botao::Cancelar));
    EXPECT_FALSE(e.maquina.FPodeFechar());
    EXPECT_EQ(e.maquina.Modo(), ModoTela::Nenhum);
    EXPECT_TRUE(e.maquina.FPodeFechar()); // idle: the form closes

    Cadastro x("3");
    x.maquina.clica(Botao::Excluir);
    x.achaCliente();
    EXPECT_EQ(x.tela.exclusoes, 1);
    EXPECT_EQ(x.maquina.Modo(), ModoTela::Exclusao);
    EXPECT_EQ(x.maquina.estado(), EstadoCadastro::AguardaChave);

    x.maquina.clica(Botao::Cancelar);
    x.maquina.clica(Botao::Consulta);
    x.achaCliente();
    x.maquina.clica(Botao::Excluir);
    EXPECT_EQ(x.tela.exclusoes, 2);
    EXPECT_EQ(x.maquina.Modo(), ModoTela::Nenhum);

    x.maquina.clica(Botao::Consulta);
    x.achaCliente();
    x.maquina.clica(Botao::Alterar);
    EXPECT_EQ(x.maquina.estado(), EstadoCadastro::AlteracaoComRegistro);
    x.maquina.clica(Botao::Ok);
    EXPECT_EQ(x.maquina.Modo(), ModoTela::Nenhum);
}
