#include "products/DescricaoCadProd.h"
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/TelaMaquina.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace produtos;
using shell::Botao;

namespace {

// The machine on the product's description, shown as the form shows it.
struct MaquinaProduto
{
    explicit MaquinaProduto(const char *nivel) : maquina(tela)
    {
        tela.nivel = QLatin1String(nivel);
        tela.registros = {QStringLiteral("000001")};
        maquina.PDefineOpcoes(shell::FOpcoesMaquina(descricaoCadProd()));
        maquina.PDefineMensagens(descricaoCadProd().mensagens);
        maquina.PConfiguraCadastro(descricaoCadProd().entidade, true);
        maquina.FormShow();
    }
    // What the clerk has on screen: the enabled buttons by letter (I Incluir, A Alterar, E Excluir,
    // C Consulta, L Lista, P Pesquisa, O Ok, X Cancelar, < Anterior, > Próximo), then "/", the
    // mode's letter ("-" idle), "e" with the inputs enabled and "k" with the code open.
    std::string vista() const
    {
        static const std::pair<Botao, char> letras[] = {
            {Botao::Incluir, 'I'},  {Botao::Alterar, 'A'},  {Botao::Excluir, 'E'}, {Botao::Consulta, 'C'},
            {Botao::Lista, 'L'},    {Botao::Pesquisa, 'P'}, {Botao::Ok, 'O'},      {Botao::Cancelar, 'X'},
            {Botao::Anterior, '<'}, {Botao::Proximo, '>'}};
        std::string s;
        for (const auto &[b, letra] : letras)
            if (tela.botoes[b])
                s += letra;
        const QString modo = shell::FLetraModo(maquina.Modo());
        s += '/';
        s += modo.isEmpty() ? std::string("-") : modo.toStdString();
        if (maquina.entradas())
            s += 'e';
        if (maquina.chaveHabilitada())
            s += 'k';
        return s;
    }
    teste::TelaMaquina tela;
    shell::TMaquinaCadastro maquina;
};

} // namespace

// Esc in an open list and F12 as the description says them for the register form: the list's code
// cleared and the focus on the field the clerk fills next; F12 only on the prices page.
TEST(MaquinaCadProd, EscNaListaETeclaDaPagina)
{
    const std::pair<const char *, QStringList> listas[] = {
        {"CodLocal", {QStringLiteral("EstMaximo")}},
        {"CodClasFis",
         {QStringLiteral("AliqIPI"), QStringLiteral("SubsTrib"), QStringLiteral("AliqIcmsReg00")}},
        {"CodSubGrupo", {}},
        {"Mensagem00", {QStringLiteral("AliqIcmsReg01")}},
        {"Mensagem01", {QStringLiteral("AliqIcmsReg02")}},
        {"Mensagem02", {QStringLiteral("AliqIcmsReg03")}},
        {"Mensagem03", {QStringLiteral("CodFabric")}},
        {"SegmSubTrib", {}},
        {"MensagemDiversos", {}},
    };
    for (const auto &[nome, foco] : listas) {
        SCOPED_TRACE(nome);
        const shell::CampoCadastro *c = FCampoCadProd(QLatin1String(nome));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->listaAoLado);
        EXPECT_EQ(c->focoAposEsc, foco);
    }
    const shell::DescricaoCadastro &d = descricaoCadProd();
    const auto f12 =
        std::find_if(d.botoes.begin(), d.botoes.end(), [](const auto &b) { return b.tecla == 12; });
    ASSERT_NE(f12, d.botoes.end());
    EXPECT_EQ(f12->nome, QStringLiteral("OutrosFornecedores"));
    EXPECT_EQ(f12->paginaDaTecla, PaginaPrecos);
}

// What the clerk has at each level after each step, the form's modes on the one machine: the mode
// buttons by level while idle; Inclusão with the code open among the fields and the next one after
// Ok; a code found in Consulta altered, or deleted (asked) and back to idle; a product chosen in the
// search grid, altered and back to it after Ok; Alteração by a code waiting for the next code.
TEST(MaquinaCadProd, OQueCadaPassoHabilitaPorNivel)
{
    shell::MensageiroGravador mensagens{true};
    using Passo = std::function<void(MaquinaProduto &)>;
    // As the clerk would: only a button in sight and enabled.
    const auto clica = [](Botao b) {
        return Passo([b](MaquinaProduto &m) {
            if (m.tela.botoes[b])
                m.maquina.clica(b);
        });
    };
    const Passo codigo = [](MaquinaProduto &m) {
        if (!m.maquina.chaveHabilitada())
            return;
        m.tela.chave = QStringLiteral("000001");
        m.maquina.PSaidaCampoChave(true);
    };
    const Passo escolhe = [](MaquinaProduto &m) {
        if (m.maquina.estado() != shell::EstadoCadastro::PesquisaGrade)
            return;
        m.tela.chave = QStringLiteral("000001");
        m.maquina.PSelecionaPesquisa();
    };
    const Passo ok = clica(Botao::Ok);
    // Each path's screens, step by step (the first before any), at levels 3, 2, 1 and 0.
    const struct
    {
        const char *nome;
        std::vector<Passo> passos;
        std::array<const char *, 4> telas;
    } caminhos[] = {
        {"Inclusão, Ok",
         {clica(Botao::Incluir), ok},
         {"IAECLP/- OX/Iek OX/Iek", "IACLP/- OX/Iek OX/Iek", "CP/- CP/- CP/-", "/- /- /-"}},
        {"Consulta, a code, Alteração, Ok",
         {clica(Botao::Consulta), codigo, clica(Botao::Alterar), ok},
         {"IAECLP/- OX/Ck AEX<>/C OX/Ae AEX<>/P", "IACLP/- OX/Ck AX<>/C OX/Ae AX<>/P",
          "CP/- OX/Ck X<>/C X<>/C X<>/C", "/- /- /- /- /-"}},
        {"Pesquisa, a row chosen, Alteração, Ok",
         {clica(Botao::Pesquisa), escolhe, clica(Botao::Alterar), ok},
         {"IAECLP/- /P AEX<>/P OX/Ae AEX<>/P", "IACLP/- /P AX<>/P OX/Ae AX<>/P", "CP/- /P X<>/P X<>/P X<>/P",
          "/- /- /- /- /-"}},
        {"Alteração, a code, Ok",
         {clica(Botao::Alterar), codigo, ok},
         {"IAECLP/- OX/Ak OX/Ae OX/Ak", "IACLP/- OX/Ak OX/Ae OX/Ak", "CP/- CP/- CP/- CP/-", "/- /- /- /-"}},
        {"Consulta, a code, Exclusão",
         {clica(Botao::Consulta), codigo, clica(Botao::Excluir)},
         {"IAECLP/- OX/Ck AEX<>/C IAECLP/-", "IACLP/- OX/Ck AX<>/C AX<>/C", "CP/- OX/Ck X<>/C X<>/C",
          "/- /- /- /-"}},
        {"Exclusão, Cancelar",
         {clica(Botao::Excluir), clica(Botao::Cancelar)},
         {"IAECLP/- OX/Ek IAECLP/-", "IACLP/- IACLP/- IACLP/-", "CP/- CP/- CP/-", "/- /- /-"}},
    };
    const char *niveis[] = {"3", "2", "1", "0"};
    for (const auto &c : caminhos)
        for (std::size_t n = 0; n < 4; ++n) {
            SCOPED_TRACE(std::string(niveis[n]) + ": " + c.nome);
            MaquinaProduto m(niveis[n]);
            std::vector<std::string> telas{m.vista()};
            for (const Passo &p : c.passos) {
                p(m);
                telas.push_back(m.vista());
            }
            std::string vistas;
            for (const std::string &t : telas)
                vistas += (vistas.empty() ? "" : " ") + t;
            EXPECT_EQ(vistas, c.telas[n]);
        }
    // The deletion of the product on screen is asked once, and only where Excluir was there.
    MaquinaProduto total("3");
    for (const Passo &p : {clica(Botao::Consulta), codigo, clica(Botao::Excluir)})
        p(total);
    EXPECT_EQ(total.tela.perguntas, QStringList{PerguntaExclusaoProduto});
    EXPECT_EQ(total.tela.exclusoes, 1);
    MaquinaProduto altera("2");
    for (const Passo &p : {clica(Botao::Consulta), codigo, clica(Botao::Excluir)})
        p(altera);
    EXPECT_TRUE(altera.tela.perguntas.isEmpty());
    EXPECT_EQ(altera.tela.exclusoes, 0);
}

// Esc and the F-keys on the machine of the description: Esc closes an idle form and otherwise ends
// the mode (the search grid too); F2 to F6 and F8 press their mode button only where it is enabled;
// F7, F9, F11 and F12 are the form's own buttons (F9 is no Ok here), each once.
TEST(MaquinaCadProd, EscETeclasDeFuncao)
{
    shell::MensageiroGravador mensagens{true};
    const struct
    {
        const char *nivel;
        int tecla;
        const char *depois; // the screen after the key
    } teclas[] = {
        {"3", 2, "OX/Iek"},  {"3", 3, "OX/Ak"}, {"3", 4, "OX/Ek"}, {"3", 5, "OX/Ck"}, {"3", 8, "/P"},
        {"2", 4, "IACLP/-"}, {"1", 2, "CP/-"},  {"1", 5, "OX/Ck"}, {"0", 5, "/-"},    {"0", 8, "/-"},
    };
    for (const auto &t : teclas) {
        SCOPED_TRACE(std::string(t.nivel) + " F" + std::to_string(t.tecla));
        MaquinaProduto m(t.nivel);
        EXPECT_TRUE(m.maquina.teclaFuncao(t.tecla));
        EXPECT_EQ(m.vista(), t.depois);
        // Esc: out of the mode, then (idle) the form may close.
        const bool ocioso = m.maquina.Modo() == shell::ModoTela::Nenhum;
        EXPECT_EQ(m.maquina.FPodeFechar(), ocioso);
        EXPECT_EQ(m.maquina.Modo(), shell::ModoTela::Nenhum);
        EXPECT_TRUE(m.maquina.FPodeFechar());
    }

    const shell::OpcoesMaquina opcoes = shell::FOpcoesMaquina(descricaoCadProd());
    const std::pair<int, const char *> proprias[] = {
        {7, "BtProcura"}, {9, "BtDadosEstatisticos"}, {11, "CalculaCusto"}, {12, "OutrosFornecedores"}};
    for (const auto &[tecla, nome] : proprias) {
        SCOPED_TRACE(tecla);
        EXPECT_FALSE(opcoes.botaoDaTecla(tecla).has_value());
        MaquinaProduto m("3");
        EXPECT_FALSE(m.maquina.teclaFuncao(tecla));
        int vezes = 0;
        for (const shell::BotaoCadastro &b : descricaoCadProd().botoes)
            if (b.tecla == tecla) {
                ++vezes;
                EXPECT_EQ(b.nome, QLatin1String(nome));
            }
        EXPECT_EQ(vezes, 1);
    }
}

// The code's notices are the product checks' own: blank, not registered (Alteração, Exclusão and
// Consulta) and already registered (Inclusão), each once, the mode going on.
TEST(MaquinaCadProd, AvisosDoCodigo)
{
    shell::MensageiroGravador mensagens{true};
    const struct
    {
        Botao modo;
        const char *codigo, *aviso;
    } casos[] = {
        {Botao::Consulta, "", "Código não pode ficar em branco."},
        {Botao::Consulta, "000009", "Código não cadastrado."},
        {Botao::Alterar, "000009", "Código não cadastrado."},
        {Botao::Excluir, "000009", "Código não cadastrado."},
        {Botao::Incluir, "000001", "Código já cadastrado."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(shell::FNomeBotao(c.modo).toStdString()) + " " + c.codigo);
        MaquinaProduto m("3");
        m.maquina.clica(c.modo);
        const shell::ModoTela modo = m.maquina.Modo();
        m.tela.chave = QLatin1String(c.codigo);
        m.maquina.PSaidaCampoChave(true);
        EXPECT_EQ(m.tela.avisos, QStringList{S(c.aviso)});
        EXPECT_EQ(m.maquina.Modo(), modo);
    }
}
