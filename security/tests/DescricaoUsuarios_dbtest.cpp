#include "security/DescricaoUsuarios.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace seguranca;
using shell::Botao;
using shell::ModoTela;

// The typed user is checked by the register itself before the machine looks it up: blank, taken
// on an inclusion, the built-in administrator, unknown outside an inclusion (these cleared).
TEST(DescricaoUsuarios, UsuarioDigitadoConferidoPeloCadastro)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADMIN', 'S')"));
    cx->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ANA', 'S')"));
    struct Caso
    {
        const char *digitado;
        ModoTela modo;
        const char *recusa;
        bool limpa;
    };
    using M = ModoTela;
    const Caso casos[] = {
        {"", M::Inclusao, "Usuário não pode ficar em branco!", false},
        {"ANA", M::Inclusao, "Usuário já cadastrado!", true},
        {"ADMIN", M::Alteracao, "Usuário ADMIN não pode ser alterado/excluido!", true},
        {"ADMIN", M::Exclusao, "Usuário ADMIN não pode ser alterado/excluido!", true},
        {"ZE", M::Alteracao, "Usuário não encontrado!", true},
        {"ana", M::Alteracao, "", false}, // typed in capitals
        {"NOVO", M::Inclusao, "", false},
    };
    const shell::DescricaoCadastro &d = descricaoUsuarios();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " " + shell::FLetraModo(c.modo).toStdString());
        const shell::Recusa r = d.confereChave(*cx, QString::fromUtf8(c.digitado), c.modo);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.recusa));
        EXPECT_EQ(r.limpaCampo, c.limpa);
        if (r.recusada()) {
            EXPECT_EQ(r.titulo, QStringLiteral("Cadastro de Usuários"));
        }
    }
}

// ADMIN on screen is neither altered nor deleted, each refusal in its own words; anyone else is.
TEST(DescricaoUsuarios, AdminNaTelaNaoEAlteradoNemExcluido)
{
    struct Caso
    {
        const char *naTela;
        ModoTela para;
        const char *recusa;
    };
    using M = ModoTela;
    const Caso casos[] = {
        {"ADMIN", M::Alteracao, "Usuário ADMIN não pode ser alterado nem excluído!"},
        {"ADMIN", M::Exclusao, "Usuário ADMIN não pode ser alterado/excluído!"},
        {"ADMIN", M::Inclusao, ""},
        {"MESTRE", M::Exclusao, ""},
        {"", M::Alteracao, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.naTela);
        const shell::Recusa r = descricaoUsuarios().recusaModo(
            {{QStringLiteral("USUARIO"), QString::fromUtf8(c.naTela)}}, c.para);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.recusa));
    }
}

// Its bar: eight buttons, the function keys F2, F3, F4, F6 and F8 only; no Consulta, Anterior,
// Próximo or Voltar, and from a user chosen in the search only Alteração and Exclusão.
TEST(DescricaoUsuarios, BarraSemConsultaNemF5NemF9)
{
    const shell::DescricaoCadastro &d = descricaoUsuarios();
    EXPECT_EQ(shell::FVerificaDisposicao(d), QStringList());
    const shell::OpcoesMaquina o = shell::FOpcoesMaquina(d);
    QStringList nomes;
    for (const shell::BotaoBarra &b : d.barra)
        nomes << shell::FNomeBotao(d, b.botao) + QLatin1Char(' ') + b.legenda;
    EXPECT_EQ(nomes, (QStringList{"BtInc &Inclusão", "BtAlt &Alteração", "BtExc &Exclusão", "BtLista &Lista",
                                  "BtPesq &Pesquisar", "BtOk &Ok", "BtCancelar &Cancelar", "BtSair &Sair"}));
    for (Botao b : {Botao::Consulta, Botao::Anterior, Botao::Proximo, Botao::Voltar})
        EXPECT_FALSE(o.temBotao(b)) << shell::FNomeBotao(b).toStdString();
    const std::pair<int, std::optional<Botao>> teclas[] = {
        {2, Botao::Incluir}, {3, Botao::Alterar},  {4, Botao::Excluir}, {5, std::nullopt},
        {6, Botao::Lista},   {8, Botao::Pesquisa}, {9, std::nullopt},
    };
    for (const auto &[k, b] : teclas)
        EXPECT_EQ(o.botaoDaTecla(k), b) << "F" << k;
    using E = shell::EstadoCadastro;
    for (Botao b : {Botao::Incluir, Botao::Lista, Botao::Pesquisa, Botao::Consulta})
        EXPECT_FALSE(shell::FBotaoHabilitado(o, E::PesquisaEscolhida, b, QStringLiteral("3")));
    EXPECT_TRUE(shell::FBotaoHabilitado(o, E::PesquisaEscolhida, Botao::Excluir, QStringLiteral("3")));
    EXPECT_TRUE(o.chaveComCampos && o.ociosoAposGravar && o.ociosoAposExcluir);
}
