#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/Mensagens.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace shell;

namespace {

// The screen and data of a register, as the machine sees them.
struct TelaFalsa : GanchosCadastro
{
    QString nivel = QStringLiteral("3");
    QString chave;
    std::set<QString> registros{QStringLiteral("000001"), QStringLiteral("000002")};
    bool entradas = false, chaveLigada = false, grade = false, falhaGravacao = false;
    bool desativaEmVezDeExcluir = false;
    QString foco, status;
    Botoes botoes;
    QStringList gravados, apagados, eventos;

    void limpaCampos() override
    {
        chave.clear();
        eventos << QStringLiteral("limpa");
    }
    void habilitaCampos(bool h) override
    {
        entradas = h;
        chaveLigada = h;
    }
    void habilitaChave(bool h) override { chaveLigada = h; }
    void focaChave() override { foco = QStringLiteral("chave"); }
    void focaCampoSeguinte() override { foco = QStringLiteral("seguinte"); }
    void focaBotao(Botao b) override
    {
        if (botoes[b])
            foco = QStringLiteral("botao%1").arg(int(b));
    }
    void mostraGrade(bool m) override { grade = m; }
    void mostraEstado(const QString &t) override { status = t; }
    void mostraBotoes(const Botoes &b) override { botoes = b; }
    QString textoChave() override { return chave; }
    void limpaChave() override { chave.clear(); }
    QString nivelAcesso() override { return nivel; }
    // The machine's boxes and question through the messenger, as the form shows them.
    void avisaRecusa(const Recusa &r) override { mostraMensagem(r.tipo, r.titulo, r.texto); }
    bool perguntaExclusao(const QString &pergunta) override
    {
        return confirma(QStringLiteral("Confirmação"), pergunta);
    }
    bool localizaChave() override { return registros.count(chave) > 0; }
    void mostraDados() override { eventos << QStringLiteral("mostra"); }
    bool validaDados() override { return maquina->FValidaChave(); }
    void gravaDados() override
    {
        if (falhaGravacao)
            throw std::runtime_error("violation of PRIMARY KEY");
        gravados << chave;
        registros.insert(chave);
    }
    void apagaRegistro() override
    {
        apagados << chave;
        registros.erase(chave);
    }
    bool substituiExclusao() override
    {
        if (desativaEmVezDeExcluir)
            eventos << QStringLiteral("desativa");
        return desativaEmVezDeExcluir;
    }
    void aplicaAtualizacoes() override {}
    void iniciaTransacao() override { eventos << QStringLiteral("inicia"); }
    void confirmaTransacao() override { eventos << QStringLiteral("confirma"); }
    void desfazTransacao() override { eventos << QStringLiteral("desfaz"); }
    void proximoRegistro() override { eventos << QStringLiteral("proximo"); }
    void registroAnterior() override { eventos << QStringLiteral("anterior"); }
    void imprimeLista() override { eventos << QStringLiteral("lista"); }
    bool tabelaVazia() override { return registros.empty(); }
    bool recusaModo(Botao b) override { return recusados.count(b) > 0; }
    std::set<Botao> recusados;
    bool recusaChave() override
    {
        if (chave != chaveRecusada)
            return false;
        eventos << QStringLiteral("recusa");
        return true;
    }
    QString chaveRecusada = QStringLiteral("-");
    bool propria = false; // the register's writer owns its transaction
    bool escritaPropria() override { return propria; }

    TMaquinaCadastro *maquina = nullptr;
};

class MaquinaCadastroTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tela.maquina = &maquina;
        maquina.PConfiguraCadastro(QStringLiteral("Produto;o"), true);
        maquina.FormShow();
    }
    // Ok, Cancelar, Anterior/Próximo, Voltar, inputs, key as the screen shows them.
    void confereLinha(EstadoCadastro e)
    {
        const LinhaEstadoCadastro &l = linhaEstado(e);
        SCOPED_TRACE(int(e));
        EXPECT_EQ(maquina.estado(), e);
        EXPECT_EQ(tela.botoes[Botao::Ok], l.ok);
        EXPECT_EQ(tela.botoes[Botao::Cancelar], l.cancelar);
        EXPECT_EQ(tela.botoes[Botao::Anterior], l.anteriorProximo);
        EXPECT_EQ(tela.botoes[Botao::Proximo], l.anteriorProximo);
        EXPECT_EQ(tela.botoes[Botao::Voltar], l.voltar);
        EXPECT_EQ(tela.entradas, l.entradas);
        EXPECT_EQ(tela.chaveLigada, l.chave);
    }
    std::vector<Botao> botoesDeModo(bool ligados)
    {
        std::vector<Botao> r;
        for (Botao b :
             {Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Consulta, Botao::Lista, Botao::Pesquisa})
            if (tela.botoes[b] == ligados)
                r.push_back(b);
        return r;
    }
    void digitaChaveComEnter(const QString &c)
    {
        tela.chave = c;
        maquina.PSaidaCampoChave(true);
    }

    MensageiroGravador mensagens{true};
    TelaFalsa tela;
    TMaquinaCadastro maquina{tela};
};

} // namespace

TEST(MensagensChave, GeneroEEntidade)
{
    struct Caso
    {
        const char *texto, *branco, *ja, *nao;
    };
    const Caso casos[] = {
        {"Produto;o", "O código do produto não pode ficar em branco!", "Produto já cadastrado!",
         "Produto não cadastrado!"},
        // The rule puts the gender letter itself before "código".
        {"Tabela;a", "A código da tabela não pode ficar em branco!", "Tabela já cadastrada!",
         "Tabela não cadastrada!"},
        {"Cliente", "O código do cliente não pode ficar em branco!", "Cliente já cadastrado!",
         "Cliente não cadastrado!"},
    };
    for (const Caso &c : casos) {
        QString entidade, genero;
        PSeparaEntidade(QString::fromUtf8(c.texto), entidade, genero);
        EXPECT_EQ(FMensagemChaveEmBranco(entidade, genero), QString::fromUtf8(c.branco));
        EXPECT_EQ(FMensagemChaveJaCadastrada(entidade, genero), QString::fromUtf8(c.ja));
        EXPECT_EQ(FMensagemChaveNaoCadastrada(entidade, genero), QString::fromUtf8(c.nao));
    }
}

TEST(LargurasCodigo, AsLargurasComuns)
{
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("CODEMPRESA")), 2);
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("codvendedor")), 4);
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("CODGRADE")), 4);
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("CODPROD")), 6);
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("CODCLIENTE")), 8);
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("NUMPEDIDO")), 8);
    EXPECT_EQ(larguraCodigoPadrao(QStringLiteral("DESCRICAO")), 0);
}

TEST_F(MaquinaCadastroTest, OciosoComTodosOsDireitos)
{
    confereLinha(EstadoCadastro::Ocioso);
    EXPECT_TRUE(botoesDeModo(false).empty());
    EXPECT_EQ(tela.status, QString());
    EXPECT_EQ(tela.foco, QStringLiteral("botao%1").arg(int(Botao::Incluir)));
}

TEST_F(MaquinaCadastroTest, InclusaoComChaveDigitada)
{
    maquina.clica(Botao::Incluir);
    confereLinha(EstadoCadastro::InclusaoAntesDaChave);
    EXPECT_EQ(tela.status, QStringLiteral("Inclusão"));
    EXPECT_EQ(botoesDeModo(true).size(), 0u);
    EXPECT_EQ(tela.foco, QStringLiteral("chave"));

    // A key already there is refused, cleared and focused.
    digitaChaveComEnter(QStringLiteral("000001"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Produto já cadastrado!")});
    EXPECT_EQ(tela.chave, QString());
    confereLinha(EstadoCadastro::InclusaoAntesDaChave);

    digitaChaveComEnter(QStringLiteral("000003"));
    confereLinha(EstadoCadastro::InclusaoComChave);
    EXPECT_EQ(tela.foco, QStringLiteral("seguinte"));

    // Ok skips the lookup (the key control is disabled), saves and starts a new inclusion.
    mensagens.limpa();
    maquina.clica(Botao::Ok);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(tela.gravados, QStringList{QStringLiteral("000003")});
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Inclusao);
    confereLinha(EstadoCadastro::InclusaoAntesDaChave);
}

TEST_F(MaquinaCadastroTest, MensagensDoProprioCadastro)
{
    maquina.PDefineMensagens({.chaveEmBranco = QStringLiteral("Código não pode ficar em branco !"),
                              .chaveJaCadastrada = QStringLiteral("Código já Cadastrado !"),
                              .chaveNaoCadastrada = QStringLiteral("Código não cadastrado !"),
                              .tabelaVazia = QStringLiteral("Não existe nenhum cliente cadastrado !"),
                              .confirmaExclusao = QStringLiteral("Confirma Exclusão?")});
    maquina.clica(Botao::Incluir);
    digitaChaveComEnter(QString());
    digitaChaveComEnter(QStringLiteral("000001"));
    maquina.clica(Botao::Cancelar);
    maquina.clica(Botao::Consulta);
    digitaChaveComEnter(QStringLiteral("000009"));
    EXPECT_EQ(mensagens.textos(), (QStringList{QStringLiteral("Código não pode ficar em branco !"),
                                               QStringLiteral("Código já Cadastrado !"),
                                               QStringLiteral("Código não cadastrado !")}));

    // On an empty table the modes that need a record are refused; Inclusão and Lista are not.
    tela.registros.clear();
    maquina.clica(Botao::Cancelar);
    for (Botao b : {Botao::Alterar, Botao::Excluir, Botao::Consulta, Botao::Pesquisa}) {
        mensagens.limpa();
        maquina.clica(b);
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não existe nenhum cliente cadastrado !")});
        EXPECT_EQ(maquina.Modo(), shell::ModoTela::Nenhum);
        confereLinha(EstadoCadastro::Ocioso);
    }
    mensagens.limpa();
    maquina.clica(Botao::Incluir);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Inclusao);
}

TEST_F(MaquinaCadastroTest, InclusaoComChaveGerada)
{
    maquina.PConfiguraCadastro(QStringLiteral("Produto;o"), false);
    maquina.clica(Botao::Incluir);
    confereLinha(EstadoCadastro::InclusaoComChave);
    EXPECT_EQ(tela.foco, QStringLiteral("seguinte"));
}

TEST_F(MaquinaCadastroTest, ChaveEmBrancoEChaveSaidaSemEnter)
{
    maquina.clica(Botao::Consulta);
    confereLinha(EstadoCadastro::AguardaChave);
    tela.chave = QStringLiteral("   ");
    maquina.PSaidaCampoChave(false); // Tab or mouse: nothing is checked
    EXPECT_TRUE(mensagens.textos().isEmpty());
    maquina.PSaidaCampoChave(true);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("O código do produto não pode ficar em branco!")});
    EXPECT_EQ(tela.foco, QStringLiteral("chave"));
    confereLinha(EstadoCadastro::AguardaChave);
}

TEST_F(MaquinaCadastroTest, ConsultaAlteracaoEExclusaoDoRegistroMostrado)
{
    maquina.clica(Botao::Consulta);
    digitaChaveComEnter(QStringLiteral("000009"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Produto não cadastrado!")});
    EXPECT_EQ(tela.chave, QString());

    digitaChaveComEnter(QStringLiteral("000001"));
    confereLinha(EstadoCadastro::ConsultaComRegistro);
    EXPECT_TRUE(maquina.RegistroSelecionado());
    EXPECT_TRUE(tela.eventos.contains(QStringLiteral("mostra")));
    EXPECT_TRUE(tela.botoes[Botao::Alterar]);
    EXPECT_TRUE(tela.botoes[Botao::Excluir]);
    EXPECT_TRUE(tela.botoes[Botao::Lista]);
    EXPECT_FALSE(tela.botoes[Botao::Incluir]);
    // The found record is browsed from Próximo, as a chosen search row is.
    EXPECT_TRUE(tela.botoes[Botao::Anterior]);
    EXPECT_TRUE(tela.botoes[Botao::Proximo]);
    EXPECT_EQ(tela.foco, QStringLiteral("botao%1").arg(int(Botao::Proximo)));

    maquina.clica(Botao::Alterar);
    confereLinha(EstadoCadastro::AlteracaoComRegistro);
    EXPECT_EQ(tela.status, QStringLiteral("Alteração"));
    maquina.clica(Botao::Ok);
    // After Ok the key field waits for the next record.
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Alteracao);
    confereLinha(EstadoCadastro::AguardaChave);

    maquina.clica(Botao::Cancelar);
    maquina.clica(Botao::Consulta);
    digitaChaveComEnter(QStringLiteral("000002"));
    maquina.clica(Botao::Excluir); // confirmed (the recorder answers Yes)
    EXPECT_EQ(tela.apagados, QStringList{QStringLiteral("000002")});
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Exclusao);
    confereLinha(EstadoCadastro::AguardaChave);
}

// A register may go back to the record it altered, browsing it as one chosen in the search, when the
// Alteração began on it; one begun by a key typed still waits for the next key.
TEST_F(MaquinaCadastroTest, AlteracaoDoRegistroNaTelaVoltaAEle)
{
    OpcoesMaquina opcoes;
    opcoes.registroAposAlterar = true;
    maquina.PDefineOpcoes(opcoes);
    const struct
    {
        const char *nome;
        bool pelaPesquisa;
    } casos[] = {{"consulted", false}, {"chosen in the search", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.pelaPesquisa) {
            maquina.clica(Botao::Pesquisa);
            tela.chave = QStringLiteral("000001");
            maquina.PSelecionaPesquisa();
        } else {
            maquina.clica(Botao::Consulta);
            digitaChaveComEnter(QStringLiteral("000001"));
        }
        maquina.clica(Botao::Alterar);
        confereLinha(EstadoCadastro::AlteracaoComRegistro);
        tela.gravados.clear();
        maquina.clica(Botao::Ok);
        EXPECT_EQ(tela.gravados, QStringList{QStringLiteral("000001")});
        EXPECT_EQ(maquina.Modo(), ModoTela::Pesquisa);
        EXPECT_EQ(tela.status, QStringLiteral("Consulta"));
        EXPECT_TRUE(maquina.RegistroSelecionado());
        confereLinha(EstadoCadastro::PesquisaEscolhida);
        EXPECT_TRUE(tela.botoes[Botao::Alterar]);
        maquina.clica(Botao::Cancelar);
    }
    maquina.clica(Botao::Alterar);
    digitaChaveComEnter(QStringLiteral("000002"));
    maquina.clica(Botao::Ok);
    EXPECT_EQ(maquina.Modo(), ModoTela::Alteracao);
    confereLinha(EstadoCadastro::AguardaChave);
}

// A register may end in idle what it began on the record on screen (consulted or chosen), an
// Alteração's Ok and a deletion alike; begun by a key typed, each waits for the next key.
TEST_F(MaquinaCadastroTest, EdicaoDoRegistroNaTelaTerminaOciosa)
{
    OpcoesMaquina opcoes;
    opcoes.ociosoAposNaTela = true;
    maquina.PDefineOpcoes(opcoes);
    for (Botao modo : {Botao::Alterar, Botao::Excluir})
        for (bool pelaPesquisa : {false, true}) {
            SCOPED_TRACE(::testing::Message() << int(modo) << (pelaPesquisa ? " pesquisa" : " consulta"));
            if (pelaPesquisa) {
                maquina.clica(Botao::Pesquisa);
                tela.chave = QStringLiteral("000001");
                maquina.PSelecionaPesquisa();
            } else {
                maquina.clica(Botao::Consulta);
                digitaChaveComEnter(QStringLiteral("000001"));
            }
            tela.gravados.clear();
            tela.apagados.clear();
            maquina.clica(modo);
            if (modo == Botao::Alterar)
                maquina.clica(Botao::Ok);
            EXPECT_EQ(modo == Botao::Alterar ? tela.gravados : tela.apagados,
                      QStringList{QStringLiteral("000001")});
            EXPECT_EQ(maquina.Modo(), ModoTela::Nenhum);
            confereLinha(EstadoCadastro::Ocioso);
        }
    for (Botao modo : {Botao::Alterar, Botao::Excluir}) {
        maquina.clica(modo);
        digitaChaveComEnter(QStringLiteral("000002"));
        if (modo == Botao::Alterar)
            maquina.clica(Botao::Ok);
        EXPECT_EQ(maquina.Modo(), *FModoDoBotao(modo));
        confereLinha(EstadoCadastro::AguardaChave);
        maquina.clica(Botao::Cancelar);
    }
}

TEST_F(MaquinaCadastroTest, ExclusaoPelaChaveENaoConfirmada)
{
    maquina.clica(Botao::Excluir);
    EXPECT_EQ(tela.status, QStringLiteral("Exclusão"));
    mensagens.resposta = false;
    digitaChaveComEnter(QStringLiteral("000001"));
    EXPECT_TRUE(tela.apagados.isEmpty());
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Exclusao);
    confereLinha(EstadoCadastro::AguardaChave); // waits for the next key
    mensagens.resposta = true;
    digitaChaveComEnter(QStringLiteral("000001"));
    EXPECT_EQ(tela.apagados, QStringList{QStringLiteral("000001")});
    EXPECT_TRUE(tela.eventos.contains(QStringLiteral("confirma")));
}

// A register that keeps a record in use ends the deletion there: no question, nothing deleted.
TEST_F(MaquinaCadastroTest, ExclusaoSubstituidaPeloCadastro)
{
    tela.desativaEmVezDeExcluir = true;
    maquina.clica(Botao::Excluir);
    mensagens.resposta = true;
    digitaChaveComEnter(QStringLiteral("000001"));
    EXPECT_TRUE(tela.apagados.isEmpty());
    EXPECT_TRUE(tela.eventos.contains(QStringLiteral("desativa")));
    EXPECT_TRUE(mensagens.textos().isEmpty()); // the deletion question was not asked
    EXPECT_FALSE(tela.eventos.contains(QStringLiteral("inicia")));
}

TEST_F(MaquinaCadastroTest, ErroNoOkGuardaOModoEDesfaz)
{
    maquina.clica(Botao::Incluir);
    digitaChaveComEnter(QStringLiteral("000007"));
    tela.falhaGravacao = true;
    tela.eventos.clear();
    EXPECT_THROW(maquina.clica(Botao::Ok), std::runtime_error);
    EXPECT_EQ(tela.eventos, (QStringList{QStringLiteral("inicia"), QStringLiteral("desfaz")}));
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Inclusao);
    confereLinha(EstadoCadastro::InclusaoComChave);
}

// The machine's unit of work holds the save and the deletion unless the register's own writer owns
// its transaction; either way a failed save keeps the mode and the data typed.
TEST_F(MaquinaCadastroTest, UnidadeDaMaquinaOuDoProprioGravador)
{
    const QStringList daMaquina{QStringLiteral("inicia"), QStringLiteral("confirma")};
    const struct
    {
        bool propria;
        QStringList eventos, eventosDaFalha;
    } casos[] = {
        {false, daMaquina, {QStringLiteral("inicia"), QStringLiteral("desfaz")}},
        {true, {}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.propria);
        tela.propria = c.propria;
        tela.falhaGravacao = false;
        tela.gravados.clear();
        tela.apagados.clear();
        maquina.clica(Botao::Incluir);
        digitaChaveComEnter(QStringLiteral("000007"));
        tela.eventos.clear();
        maquina.clica(Botao::Ok);
        EXPECT_EQ(tela.gravados, QStringList{QStringLiteral("000007")});
        EXPECT_EQ(tela.eventos.filter(QRegularExpression(QStringLiteral("^(inicia|confirma|desfaz)$"))),
                  c.eventos);

        digitaChaveComEnter(QStringLiteral("000008"));
        tela.falhaGravacao = true;
        tela.eventos.clear();
        EXPECT_THROW(maquina.clica(Botao::Ok), std::runtime_error);
        EXPECT_EQ(tela.eventos, c.eventosDaFalha);
        EXPECT_EQ(maquina.Modo(), shell::ModoTela::Inclusao);
        confereLinha(EstadoCadastro::InclusaoComChave);
        maquina.clica(Botao::Cancelar);

        maquina.clica(Botao::Excluir);
        tela.eventos.clear();
        digitaChaveComEnter(QStringLiteral("000007"));
        EXPECT_EQ(tela.apagados, QStringList{QStringLiteral("000007")});
        EXPECT_EQ(tela.eventos.filter(QRegularExpression(QStringLiteral("^(inicia|confirma|desfaz)$"))),
                  c.eventos);
        maquina.clica(Botao::Cancelar);
    }
}

TEST_F(MaquinaCadastroTest, PesquisaEscolhaEAnteriorProximo)
{
    maquina.clica(Botao::Pesquisa);
    confereLinha(EstadoCadastro::PesquisaGrade);
    EXPECT_TRUE(tela.grade);
    EXPECT_EQ(tela.status, QStringLiteral("Pesquisa"));
    maquina.PSelecionaPesquisa();
    confereLinha(EstadoCadastro::PesquisaEscolhida);
    EXPECT_FALSE(tela.grade);
    EXPECT_TRUE(maquina.RegistroSelecionado());
    EXPECT_TRUE(tela.botoes[Botao::Alterar]);
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Pesquisa);
    maquina.clica(Botao::Proximo);
    maquina.clica(Botao::Anterior);
    EXPECT_TRUE(tela.eventos.contains(QStringLiteral("proximo")));
    EXPECT_TRUE(tela.eventos.contains(QStringLiteral("anterior")));
    maquina.clica(Botao::Voltar);
    confereLinha(EstadoCadastro::Ocioso);
}

TEST_F(MaquinaCadastroTest, ListaTerminaOcioso)
{
    maquina.clica(Botao::Lista);
    EXPECT_TRUE(tela.eventos.contains(QStringLiteral("lista")));
    EXPECT_EQ(maquina.Modo(), shell::ModoTela::Nenhum);
    confereLinha(EstadoCadastro::Ocioso);
}

TEST_F(MaquinaCadastroTest, EscFechaOciosoECancelaOsModos)
{
    EXPECT_TRUE(maquina.FPodeFechar());
    for (Botao b : {Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Consulta, Botao::Pesquisa}) {
        maquina.clica(b);
        EXPECT_FALSE(maquina.FPodeFechar());
        EXPECT_EQ(maquina.Modo(), shell::ModoTela::Nenhum);
        confereLinha(EstadoCadastro::Ocioso);
    }
}

TEST_F(MaquinaCadastroTest, TeclasDeFuncaoSoComOBotaoHabilitado)
{
    struct Caso
    {
        int tecla;
        ModoTela modo;
    };
    using M = ModoTela;
    for (const Caso &c : {Caso{2, M::Inclusao}, Caso{3, M::Alteracao}, Caso{4, M::Exclusao},
                          Caso{5, M::Consulta}, Caso{8, M::Pesquisa}}) {
        maquina.teclaFuncao(c.tecla);
        EXPECT_EQ(maquina.Modo(), c.modo);
        maquina.teclaFuncao(2); // busy: F2 does nothing
        EXPECT_EQ(maquina.Modo(), c.modo);
        maquina.clica(Botao::Cancelar);
    }
    maquina.teclaFuncao(9); // Ok disabled in idle
    EXPECT_TRUE(tela.gravados.isEmpty());
}

TEST_F(MaquinaCadastroTest, NiveisDeAcesso)
{
    struct Caso
    {
        const char *nivel;
        bool incluir, alterar, excluir, consulta, lista, pesquisa;
    };
    const Caso casos[] = {
        {"3", true, true, true, true, true, true},
        {"2", true, true, false, true, true, true},
        {"1", false, false, false, true, false, true},
        {"0", false, false, false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        tela.nivel = QLatin1String(c.nivel);
        maquina.clica(Botao::Cancelar);
        EXPECT_EQ(tela.botoes[Botao::Incluir], c.incluir);
        EXPECT_EQ(tela.botoes[Botao::Alterar], c.alterar);
        EXPECT_EQ(tela.botoes[Botao::Excluir], c.excluir);
        EXPECT_EQ(tela.botoes[Botao::Consulta], c.consulta);
        EXPECT_EQ(tela.botoes[Botao::Lista], c.lista);
        EXPECT_EQ(tela.botoes[Botao::Pesquisa], c.pesquisa);
    }
    // Level "1": Lista is enabled after a successful Consulta, Alteração and Exclusão are not.
    tela.nivel = QStringLiteral("1");
    maquina.clica(Botao::Consulta);
    digitaChaveComEnter(QStringLiteral("000001"));
    EXPECT_TRUE(tela.botoes[Botao::Lista]);
    EXPECT_FALSE(tela.botoes[Botao::Alterar]);
    EXPECT_FALSE(tela.botoes[Botao::Excluir]);

    maquina.PAplicaNivelAcesso();
    EXPECT_FALSE(tela.botoes.anteriorProximoVisiveis);
    EXPECT_TRUE(tela.botoes[Botao::Consulta]);
    EXPECT_FALSE(tela.botoes[Botao::Incluir]);
    EXPECT_EQ(tela.foco, QStringLiteral("botao%1").arg(int(Botao::Consulta)));
}

// Every state of the bar by every level: the buttons it enables, and where each mode button leads
// from there (a mode button the state does not offer does nothing, even when called directly).
TEST_F(MaquinaCadastroTest, TabelaDeEstadosEBotoes)
{
    using E = EstadoCadastro;
    using M = ModoTela;
    // Buttons as letters: I A E C L P mode buttons, O Ok, X Cancelar, < > Anterior/Próximo, V Voltar.
    struct Caso
    {
        E estado;
        const char *nivel3, *nivel2, *nivel1;
        // What Incluir, Alterar, Excluir, Consulta, Lista and Pesquisa lead to (level "3").
        std::array<M, 6> destinos;
    };
    const M n = M::Nenhum; // Lista ends in idle once printed
    const Caso casos[] = {
        {E::Ocioso,
         "IAECLP",
         "IACLP",
         "CP",
         {{M::Inclusao, M::Alteracao, M::Exclusao, M::Consulta, n, M::Pesquisa}}},
        {E::InclusaoAntesDaChave, "OX", "OX", "OX", {}},
        {E::InclusaoComChave, "OX", "OX", "OX", {}},
        {E::InclusaoAberta, "OX", "OX", "OX", {}},
        {E::AguardaChave, "OX", "OX", "OX", {}},
        {E::AlteracaoComRegistro, "OX", "OX", "OX", {}},
        {E::ConsultaComRegistro, "AELX<>", "ALX<>", "LX<>", {{{}, M::Alteracao, M::Exclusao, {}, n, {}}}},
        {E::PesquisaGrade, "V", "V", "V", {}},
        {E::PesquisaEscolhida, "AEX<>", "AX<>", "X<>", {{{}, M::Alteracao, M::Exclusao, {}, {}, {}}}},
    };
    const std::pair<char, Botao> letras[] = {
        {'I', Botao::Incluir},  {'A', Botao::Alterar},  {'E', Botao::Excluir}, {'C', Botao::Consulta},
        {'L', Botao::Lista},    {'P', Botao::Pesquisa}, {'O', Botao::Ok},      {'X', Botao::Cancelar},
        {'<', Botao::Anterior}, {'>', Botao::Proximo},  {'V', Botao::Voltar},
    };
    const Botao modos[] = {Botao::Incluir,  Botao::Alterar, Botao::Excluir,
                           Botao::Consulta, Botao::Lista,   Botao::Pesquisa};
    // Drives the machine from idle to the state.
    auto leva = [&](E e) {
        maquina.clica(Botao::Cancelar);
        tela.registros = {QStringLiteral("000001"), QStringLiteral("000002")};
        OpcoesMaquina opcoes;
        opcoes.chaveComCampos = e == E::InclusaoAberta;
        maquina.PDefineOpcoes(opcoes);
        switch (e) {
        case E::Ocioso:
            break;
        case E::InclusaoAntesDaChave:
            maquina.clica(Botao::Incluir);
            break;
        case E::InclusaoComChave:
            maquina.clica(Botao::Incluir);
            digitaChaveComEnter(QStringLiteral("000003"));
            break;
        case E::InclusaoAberta:
            maquina.clica(Botao::Incluir);
            digitaChaveComEnter(QStringLiteral("000003")); // accepted, and still open
            break;
        case E::AguardaChave:
            maquina.clica(Botao::Alterar);
            break;
        case E::AlteracaoComRegistro:
            maquina.clica(Botao::Alterar);
            digitaChaveComEnter(QStringLiteral("000001"));
            break;
        case E::ConsultaComRegistro:
            maquina.clica(Botao::Consulta);
            digitaChaveComEnter(QStringLiteral("000001"));
            break;
        case E::PesquisaGrade:
            maquina.clica(Botao::Pesquisa);
            break;
        case E::PesquisaEscolhida:
            maquina.clica(Botao::Pesquisa);
            tela.chave = QStringLiteral("000001");
            maquina.PSelecionaPesquisa();
            break;
        }
        ASSERT_EQ(maquina.estado(), e);
    };
    for (const Caso &c : casos) {
        for (const auto &[nivel, esperado] :
             {std::pair{"3", c.nivel3}, std::pair{"2", c.nivel2}, std::pair{"1", c.nivel1}}) {
            SCOPED_TRACE(QStringLiteral("estado %1, nível %2")
                             .arg(int(c.estado))
                             .arg(QLatin1String(nivel))
                             .toStdString());
            tela.nivel = QLatin1String(nivel);
            leva(c.estado);
            QString ligados;
            for (const auto &[letra, b] : letras)
                if (tela.botoes[b])
                    ligados += QLatin1Char(letra);
            EXPECT_EQ(ligados, QLatin1String(esperado));
        }
        tela.nivel = QStringLiteral("3");
        for (std::size_t i = 0; i < std::size(modos); ++i) {
            SCOPED_TRACE(
                QStringLiteral("estado %1, botão %2").arg(int(c.estado)).arg(int(modos[i])).toStdString());
            leva(c.estado);
            const bool oferecido = QString::fromLatin1(c.nivel3).contains(QLatin1Char(letras[i].first));
            const M antes = maquina.Modo();
            maquina.clica(modos[i]);
            if (oferecido) {
                EXPECT_EQ(maquina.Modo(), c.destinos[i]);
            } else {
                EXPECT_EQ(maquina.Modo(), antes);
                EXPECT_EQ(maquina.estado(), c.estado);
            }
        }
        // Cancelar leads every state back to idle.
        leva(c.estado);
        maquina.clica(Botao::Cancelar);
        EXPECT_EQ(maquina.Modo(), M::Nenhum);
        EXPECT_EQ(maquina.estado(), E::Ocioso);
    }
}

// A register with a button set of its own: no Consulta, Anterior/Próximo or Voltar, no key on Ok;
// Inclusão opens the key with every field; Ok's save and a deletion end in idle.
class MaquinaComOpcoesTest : public MaquinaCadastroTest
{
protected:
    void SetUp() override
    {
        for (Botao b : {Botao::Consulta, Botao::Anterior, Botao::Proximo, Botao::Voltar})
            opcoes.tem[std::size_t(b)] = false;
        opcoes.teclas[std::size_t(Botao::Ok)] = 0;
        opcoes.chaveComCampos = true;
        opcoes.ociosoAposGravar = true;
        opcoes.ociosoAposExcluir = true;
        maquina.PDefineOpcoes(opcoes);
        MaquinaCadastroTest::SetUp();
    }
    OpcoesMaquina opcoes;
};

TEST_F(MaquinaComOpcoesTest, BotoesQueOCadastroNaoTemNuncaLigamNemRespondem)
{
    for (const char *nivel : {"3", "2", "1"}) {
        SCOPED_TRACE(nivel);
        tela.nivel = QLatin1String(nivel);
        maquina.clica(Botao::Cancelar);
        EXPECT_FALSE(tela.botoes[Botao::Consulta]);
        maquina.PAplicaNivelAcesso();
        EXPECT_FALSE(tela.botoes[Botao::Consulta]);
        EXPECT_EQ(tela.botoes[Botao::Pesquisa], true);
    }
    tela.nivel = QStringLiteral("3");
    maquina.clica(Botao::Cancelar);
    struct Caso
    {
        int tecla;
        bool responde;
        ModoTela modo;
    };
    using M = ModoTela;
    for (const Caso &c : {Caso{5, false, M::Nenhum}, Caso{9, false, M::Nenhum}, Caso{7, false, M::Nenhum},
                          Caso{2, true, M::Inclusao}, Caso{8, true, M::Pesquisa}}) {
        SCOPED_TRACE(c.tecla);
        EXPECT_EQ(maquina.teclaFuncao(c.tecla), c.responde);
        EXPECT_EQ(maquina.Modo(), c.modo);
        maquina.clica(Botao::Cancelar);
    }
    EXPECT_FALSE(FTeclaDaMaquina(opcoes, 5));
    EXPECT_FALSE(FTeclaDaMaquina(opcoes, 9));
    EXPECT_TRUE(FTeclaDaMaquina(opcoes, 6));
    // Called directly, a button the register has not does nothing.
    maquina.clica(Botao::Consulta);
    EXPECT_EQ(maquina.Modo(), M::Nenhum);
    maquina.clica(Botao::Pesquisa);
    maquina.PSelecionaPesquisa();
    EXPECT_EQ(maquina.estado(), EstadoCadastro::PesquisaEscolhida);
    EXPECT_TRUE(tela.botoes[Botao::Cancelar]);
    EXPECT_FALSE(tela.botoes[Botao::Anterior]); // the state offers them, the register has them not
    maquina.clica(Botao::Proximo);
    EXPECT_FALSE(tela.eventos.contains(QStringLiteral("proximo")));
    EXPECT_TRUE(tela.botoes[Botao::Alterar]);
}

TEST_F(MaquinaComOpcoesTest, InclusaoComAChaveAbertaEOkTerminaOcioso)
{
    maquina.clica(Botao::Incluir);
    confereLinha(EstadoCadastro::InclusaoAberta);
    EXPECT_EQ(tela.foco, QStringLiteral("chave"));
    // A key taken is refused on Enter and again by Ok; a free one leaves the key open.
    digitaChaveComEnter(QStringLiteral("000001"));
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Produto já cadastrado!"));
    tela.chave = QStringLiteral("000001");
    maquina.clica(Botao::Ok);
    EXPECT_TRUE(tela.gravados.isEmpty());
    digitaChaveComEnter(QStringLiteral("000009"));
    confereLinha(EstadoCadastro::InclusaoAberta);
    maquina.clica(Botao::Ok);
    EXPECT_EQ(tela.gravados, QStringList{QStringLiteral("000009")});
    EXPECT_EQ(maquina.Modo(), ModoTela::Nenhum);
    confereLinha(EstadoCadastro::Ocioso);
}

TEST_F(MaquinaComOpcoesTest, ExclusaoTerminaOciosoConfirmadaOuNao)
{
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        mensagens.resposta = sim;
        maquina.clica(Botao::Excluir);
        digitaChaveComEnter(QStringLiteral("000002"));
        EXPECT_EQ(maquina.Modo(), ModoTela::Nenhum);
        confereLinha(EstadoCadastro::Ocioso);
        EXPECT_EQ(tela.apagados.size(), sim ? 1 : 0);
    }
    // From the record a search chose, likewise.
    maquina.clica(Botao::Pesquisa);
    tela.chave = QStringLiteral("000001");
    maquina.PSelecionaPesquisa();
    maquina.clica(Botao::Excluir);
    EXPECT_EQ(tela.apagados, (QStringList{QStringLiteral("000002"), QStringLiteral("000001")}));
    confereLinha(EstadoCadastro::Ocioso);
}

TEST_F(MaquinaComOpcoesTest, TransicoesDoCadastroEModoRecusado)
{
    // Its own table: a record chosen in the search is altered, never deleted from there.
    using E = EstadoCadastro;
    opcoes.transicoes = {{E::Ocioso, Botao::Incluir, ModoTela::Inclusao},
                         {E::Ocioso, Botao::Pesquisa, ModoTela::Pesquisa},
                         {E::PesquisaEscolhida, Botao::Alterar, ModoTela::Alteracao}};
    maquina.PDefineOpcoes(opcoes);
    maquina.clica(Botao::Cancelar);
    EXPECT_FALSE(tela.botoes[Botao::Alterar]);
    EXPECT_FALSE(tela.botoes[Botao::Lista]);
    maquina.clica(Botao::Pesquisa);
    maquina.PSelecionaPesquisa();
    EXPECT_TRUE(tela.botoes[Botao::Alterar]);
    EXPECT_FALSE(tela.botoes[Botao::Excluir]);
    maquina.clica(Botao::Excluir);
    EXPECT_EQ(maquina.estado(), E::PesquisaEscolhida);
    // The register refuses the mode on the record on screen: nothing changes.
    tela.recusados = {Botao::Alterar};
    maquina.clica(Botao::Alterar);
    EXPECT_EQ(maquina.estado(), E::PesquisaEscolhida);
    tela.recusados.clear();
    maquina.clica(Botao::Alterar);
    EXPECT_EQ(maquina.estado(), E::AlteracaoComRegistro);
}

// A key the register refuses itself is never looked up, in any mode that types one; the key stays
// open and focused.
TEST_F(MaquinaCadastroTest, ChaveRecusadaPeloProprioCadastro)
{
    tela.chaveRecusada = QStringLiteral("000001");
    for (Botao b : {Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Consulta}) {
        SCOPED_TRACE(int(b));
        maquina.clica(b);
        tela.eventos.clear();
        tela.foco.clear();
        digitaChaveComEnter(QStringLiteral("000001"));
        EXPECT_EQ(tela.eventos, QStringList{QStringLiteral("recusa")});
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_TRUE(tela.chaveLigada);
        EXPECT_EQ(tela.foco, QStringLiteral("chave"));
        EXPECT_TRUE(tela.apagados.isEmpty());
        maquina.clica(Botao::Cancelar);
    }
    // Another key goes on as usual.
    maquina.clica(Botao::Alterar);
    digitaChaveComEnter(QStringLiteral("000002"));
    EXPECT_EQ(maquina.estado(), EstadoCadastro::AlteracaoComRegistro);
}

TEST_F(MaquinaCadastroTest, BotaoNegadoAUmNivelEmQualquerEstado)
{
    // Level "2" does not alter: neither from idle, nor from a record a search chose, nor by its key.
    OpcoesMaquina opcoes;
    opcoes.negados = {{QStringLiteral("2"), Botao::Alterar}};
    for (const char *nivel : {"3", "2"}) {
        SCOPED_TRACE(nivel);
        const bool altera = QLatin1String(nivel) == u"3";
        tela.nivel = QLatin1String(nivel);
        maquina.PDefineOpcoes(opcoes);
        maquina.clica(Botao::Cancelar);
        EXPECT_EQ(tela.botoes[Botao::Alterar], altera);
        EXPECT_TRUE(tela.botoes[Botao::Incluir]);
        maquina.PAplicaNivelAcesso();
        EXPECT_EQ(tela.botoes[Botao::Alterar], altera);
        EXPECT_TRUE(maquina.teclaFuncao(3));
        EXPECT_EQ(maquina.Modo(), altera ? ModoTela::Alteracao : ModoTela::Nenhum);
        maquina.clica(Botao::Cancelar);
        maquina.clica(Botao::Pesquisa);
        tela.chave = QStringLiteral("000001");
        maquina.PSelecionaPesquisa();
        EXPECT_EQ(tela.botoes[Botao::Alterar], altera);
        maquina.clica(Botao::Alterar); // called directly
        EXPECT_EQ(maquina.estado(),
                  altera ? EstadoCadastro::AlteracaoComRegistro : EstadoCadastro::PesquisaEscolhida);
        maquina.clica(Botao::Cancelar);
    }
}

TEST(OpcoesDoCadastro, BotaoNegadoSoComAVarianteLigada)
{
    DescricaoCadastro d;
    d.negados = {{QStringLiteral("2"), Botao::Alterar, QStringLiteral("SemAlterar")},
                 {QStringLiteral("1"), Botao::Pesquisa}};
    const struct
    {
        bool comVerificador, ligada, alteraNivel2;
    } casos[] = {{false, false, true}, {true, false, true}, {true, true, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.comVerificador << c.ligada);
        std::function<bool(const QString &)> ligada;
        if (c.comVerificador)
            ligada = [&](const QString &v) { return c.ligada && v == u"SemAlterar"; };
        const OpcoesMaquina o = FOpcoesMaquina(d, ligada);
        EXPECT_EQ(!o.negado(QStringLiteral("2"), Botao::Alterar), c.alteraNivel2);
        EXPECT_FALSE(o.negado(QStringLiteral("3"), Botao::Alterar));
        EXPECT_TRUE(o.negado(QStringLiteral("1"), Botao::Pesquisa)); // no variant: always
        EXPECT_EQ(FBotaoHabilitado(o, EstadoCadastro::Ocioso, Botao::Alterar, QStringLiteral("2")),
                  c.alteraNivel2);
        EXPECT_FALSE(FBotaoHabilitado(o, EstadoCadastro::Ocioso, Botao::Pesquisa, QStringLiteral("1")));
    }
}

TEST(LetrasDosModos, GuardadasEMostradas)
{
    using M = ModoTela;
    const std::pair<M, const char *> casos[] = {{M::Nenhum, ""},    {M::Inclusao, "I"}, {M::Alteracao, "A"},
                                                {M::Exclusao, "E"}, {M::Consulta, "C"}, {M::Lista, "L"},
                                                {M::Pesquisa, "P"}};
    for (const auto &[modo, letra] : casos) {
        EXPECT_EQ(FLetraModo(modo), QLatin1String(letra));
        EXPECT_EQ(FModoDaLetra(QString::fromLatin1(letra)), modo);
    }
    EXPECT_EQ(FModoDaLetra(QStringLiteral("X")), M::Nenhum);
    EXPECT_EQ(FModoDaLetra(QStringLiteral("i")), M::Nenhum); // stored letters are capitals
    EXPECT_TRUE(FModoGrava(M::Inclusao));
    EXPECT_TRUE(FModoGrava(M::Alteracao));
    EXPECT_FALSE(FModoGrava(M::Exclusao));
}

TEST(ValidaCampo, CnpjDigitadoComPontuacaoOuEspacos)
{
    CampoCadastro campo;
    campo.tipo = TipoCampo::Cnpj;
    campo.rotulo = QStringLiteral("CNPJ");
    const struct
    {
        const char *valor, *mensagem;
    } casos[] = {
        {"11.222.333/0001-81", ""},
        {"11 222 333 0001 81", ""},
        {"11222333000182", "CNPJ Inválido!"},
        {"11 222 333 0001 8", "CNPJ incompleto !"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FValidaCampo(campo, db::Valor(QString::fromLatin1(c.valor))), QString::fromUtf8(c.mensagem))
            << c.valor;
}

// A one-line field with a control character is refused naming it, trailing ones included (the
// blank check trims them); a remark's field is not: its save drops them and keeps its line breaks.
TEST(ValidaCampo, CaracteresDeControleNumaLinha)
{
    CampoCadastro campo;
    campo.rotulo = QStringLiteral("Descrição");
    campo.obrigatorio = true;
    const QString recusa = QStringLiteral("Descrição não pode conter caracteres de controle!");
    for (const QString &texto :
         {QStringLiteral("CAIXA\n"), QStringLiteral("\tCAIXA"), QStringLiteral("CA\x1b[1mIXA"),
          QStringLiteral("CA") + QChar(u'\0'), QStringLiteral("\r")})
        EXPECT_EQ(FValidaCampo(campo, db::Valor(texto)), recusa) << texto.toStdString();
    EXPECT_EQ(FValidaCampo(campo, db::Valor(QStringLiteral("CAIXA 12"))), QString());
    campo.linhas = 4;
    EXPECT_EQ(FValidaCampo(campo, db::Valor(QStringLiteral("LINHA 1\r\nLINHA 2"))), QString());
}
