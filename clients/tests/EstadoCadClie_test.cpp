#include "clients/EstadoCadClie.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;
using B = BotaoCliente;

namespace {

TEstadoCadClie estado(const char *nivel, bool bloqAlt = false)
{
    TEstadoCadClie e;
    e.config.nivel = QString::fromLatin1(nivel);
    e.config.bloqAltCliNivel2 = bloqAlt;
    e.HabilitaOpcao();
    return e;
}

// The idle buttons by level, and Alteração/Exclusão after a client is shown.
TEST(EstadoCadClieTest, BotoesPorNivel)
{
    struct Caso
    {
        const char *nivel;
        bool bloqAlt;
        bool inc, alt, exc, cons, pesq, lista;
        const char *foco;
        bool altMostrado, excMostrado;
    };
    const Caso casos[] = {
        {"3", false, true, true, true, true, true, true, "BtInc", true, true},
        {"3", true, true, true, true, true, true, true, "BtInc", true, true},
        {"2", false, true, true, false, true, true, true, "BtInc", true, false},
        {"2", true, true, false, false, true, true, true, "BtInc", false, false},
        {"1", false, false, false, false, true, true, false, "BtCons", false, false},
        {"0", false, false, false, false, false, false, false, "", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nivel) + (c.bloqAlt ? " BloqAltCliNivel2" : ""));
        TEstadoCadClie e = estado(c.nivel, c.bloqAlt);
        EXPECT_EQ(e.habilitado(B::Inc), c.inc);
        EXPECT_EQ(e.habilitado(B::Alt), c.alt);
        EXPECT_EQ(e.habilitado(B::Exc), c.exc);
        EXPECT_EQ(e.habilitado(B::Cons), c.cons);
        EXPECT_EQ(e.habilitado(B::Pesq), c.pesq);
        EXPECT_EQ(e.habilitado(B::Lista), c.lista);
        EXPECT_FALSE(e.habilitado(B::Cancelar));
        EXPECT_FALSE(e.habilitado(B::Ok));
        EXPECT_EQ(e.foco, QString::fromLatin1(c.foco));
        if (!c.cons)
            continue;
        e.clica(B::Cons);
        e.clienteEncontrado();
        EXPECT_TRUE(e.ClienteNaTela);
        EXPECT_FALSE(e.camposHabilitados);
        EXPECT_EQ(e.habilitado(B::Alt), c.altMostrado);
        EXPECT_EQ(e.habilitado(B::Exc), c.excMostrado);
        EXPECT_TRUE(e.habilitado(B::Proximo));
    }
}

// F7 cycles code, document, trade name, phone and back, with the panel texts; the mode becomes
// Consulta while the status bar keeps Alteração.
TEST(EstadoCadClieTest, CicloF7NaEntradaDaChave)
{
    TEstadoCadClie e = estado("3");
    e.clica(B::Alt);
    EXPECT_EQ(e.statusModo, S("Alteração"));
    EXPECT_EQ(e.statusDica, S("Para procurar pelo CNPJ/CPF tecle F7"));
    EXPECT_TRUE(e.codigoHabilitado);
    EXPECT_TRUE(e.cnpjHabilitado);
    EXPECT_TRUE(e.BuscaPorCnpj);
    struct Passo
    {
        CampoChaveCliente campo;
        const char *foco, *dica;
    };
    const Passo passos[] = {
        {CampoChaveCliente::CnpjCpf, "CGCCPF", "Para procurar pelo nome fantasia tecle F7"},
        {CampoChaveCliente::Fantasia, "NomeFantasia", "Para procurar pelo telefone tecle F7"},
        {CampoChaveCliente::Fone, "Fone", "Para procurar pelo código tecle F7"},
        {CampoChaveCliente::Codigo, "CodCliente", "Para procurar pelo CNPJ/CPF tecle F7"},
        {CampoChaveCliente::CnpjCpf, "CGCCPF", "Para procurar pelo nome fantasia tecle F7"},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.foco);
        ASSERT_TRUE(e.F7());
        EXPECT_EQ(e.ModoCliente, shell::ModoTela::Consulta);
        EXPECT_EQ(e.statusModo, S("Alteração"));
        EXPECT_EQ(e.campoChave(), p.campo);
        EXPECT_EQ(e.foco, QString::fromLatin1(p.foco));
        EXPECT_EQ(e.statusDica, S(p.dica));
        EXPECT_EQ(e.pagina, S("Dados Iniciais"));
        // One search field at a time.
        EXPECT_EQ(int(e.codigoHabilitado) + int(e.cnpjHabilitado) + int(e.fantasiaHabilitado) +
                      int(e.foneHabilitado),
                  1);
    }
    // A client then found is shown read-only, Alteração enabled by the level.
    e.clienteEncontrado({}, true);
    EXPECT_FALSE(e.BuscaPorCnpj || e.BuscaPorFantasia || e.BuscaPorFone);
    EXPECT_TRUE(e.ClienteNaTela);
    EXPECT_FALSE(e.camposHabilitados);
    EXPECT_TRUE(e.habilitado(B::Alt));
    EXPECT_FALSE(e.F7()); // no key entry any more

    TEstadoCadClie ocioso = estado("3");
    EXPECT_FALSE(ocioso.F7());
    ocioso.clica(B::Inc);
    EXPECT_FALSE(ocioso.F7()); // not in Inclusão
}

// Inclusão: the code typed only with CodClienteEmp "M"; the validity proposed from the movement
// date and disabled; in Alteração a validity not yet reached stays disabled.
TEST(EstadoCadClieTest, InclusaoEValidade)
{
    TEstadoCadClie e;
    e.config.validadeCadastro = 30;
    e.config.dataMov = QDate(2024, 1, 10);
    e.HabilitaOpcao();
    e.clica(B::Inc);
    EXPECT_EQ(e.statusModo, S("Inclusão"));
    EXPECT_EQ(e.dtValCad, QDate(2024, 2, 9));
    EXPECT_FALSE(e.dtValCadHabilitado);
    EXPECT_FALSE(e.codigoHabilitado);
    EXPECT_TRUE(e.camposHabilitados);
    EXPECT_FALSE(e.desativadoHabilitado);
    EXPECT_TRUE(e.habilitado(B::Ok));
    EXPECT_TRUE(e.habilitado(B::Importar));
    EXPECT_EQ(e.foco, QStringLiteral("CliBloqueado"));
    EXPECT_TRUE(e.perguntaAbandono());

    e.config.codigoDigitado = true;
    e.config.validadeCadastro = 0;
    e.HabilitaOpcao();
    e.clica(B::Inc);
    EXPECT_TRUE(e.codigoHabilitado);
    EXPECT_EQ(e.foco, QStringLiteral("CodCliente"));
    EXPECT_TRUE(e.dtValCadHabilitado);

    const struct
    {
        QDate validade;
        bool habilitada;
    } validades[] = {
        {QDate(2024, 3, 1), false}, {QDate(2024, 1, 10), true}, {QDate(2023, 12, 1), true}, {{}, true}};
    for (const auto &v : validades) {
        TEstadoCadClie a;
        a.config.validadeCadastro = 30;
        a.config.dataMov = QDate(2024, 1, 10);
        a.HabilitaOpcao();
        a.clica(B::Alt);
        a.clienteEncontrado(v.validade);
        EXPECT_TRUE(a.camposHabilitados);
        EXPECT_EQ(a.dtValCadHabilitado, v.habilitada) << v.validade.toString().toStdString();
    }
}

// The search grid: a chosen row is mode "P"; Voltar and Esc go back to idle; Esc closes the form
// only when idle.
TEST(EstadoCadClieTest, PesquisaEEsc)
{
    TEstadoCadClie e = estado("2");
    e.clica(B::Pesq);
    EXPECT_TRUE(e.pesquisaVisivel);
    EXPECT_EQ(e.statusModo, S("Pesquisa"));
    EXPECT_TRUE(e.habilitado(B::Voltar));
    EXPECT_FALSE(e.esc()); // leaves the grid, does not close
    EXPECT_FALSE(e.pesquisaVisivel);
    EXPECT_TRUE(e.habilitado(B::Inc));
    EXPECT_FALSE(e.habilitado(B::Voltar));

    e.clica(B::Pesq);
    e.escolhePesquisa();
    EXPECT_EQ(e.ModoCliente, shell::ModoTela::Pesquisa);
    EXPECT_TRUE(e.ClienteNaTela);
    EXPECT_TRUE(e.habilitado(B::Alt));
    EXPECT_FALSE(e.habilitado(B::Exc)); // level 2
    EXPECT_TRUE(e.habilitado(B::Cancelar));
    EXPECT_FALSE(e.esc());
    EXPECT_EQ(e.ModoCliente, shell::ModoTela::Nenhum);
    EXPECT_TRUE(e.esc()); // idle: the form closes

    // Exclusão of a client from the grid deletes at once and returns to idle; from the key entry
    // it returns to the key entry.
    TEstadoCadClie x = estado("3");
    x.clica(B::Exc);
    EXPECT_TRUE(x.clienteEncontrado());
    x.aposExclusao();
    EXPECT_EQ(x.ModoCliente, shell::ModoTela::Exclusao);
    EXPECT_TRUE(x.entradaChave());
}

} // namespace
