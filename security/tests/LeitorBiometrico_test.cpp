#include "security/tests/support/LeitorBiometricoFalso.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

// A reader with both notices recorded.
struct Leitor : ::testing::Test
{
    Leitor()
    {
        leitor.ativo = true;
        leitor.OnCapturaConcluida = [this](bool, const QString &m) { mensagens << m; };
    }
    TLeitorFalso leitor;
    QStringList mensagens;
    shell::MensageiroGravador gravador;
};

} // namespace

TEST_F(Leitor, CadastroComTresColocacoesDoMesmoDedo)
{
    leitor.PAtribuiModo(TSenhaBiometrica::ModoCadastro);
    leitor.coloca("A#1");
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoNenhuma);
    leitor.coloca("A#2");
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoNenhuma);
    leitor.coloca("A#3");
    EXPECT_EQ(mensagens, QStringList({"Posicione o dedo mais 2 vezes.", "Posicione o dedo mais 1 vez.",
                                      "Captura realizada com sucesso."}));
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoSucesso);
    EXPECT_EQ(leitor.Modo, TSenhaBiometrica::ModoConferencia);
    // Slots fill from the third to the first.
    EXPECT_EQ(leitor.Digitais, (TDigitais{"A#3", "A#2", "A#1"}));
}

TEST_F(Leitor, CadastroRecusaOutroDedoEGuardaOQueJaFoiLido)
{
    leitor.PAtribuiModo(TSenhaBiometrica::ModoCadastro);
    leitor.coloca("A#1");
    leitor.coloca("B#1");
    EXPECT_EQ(mensagens.last(), "Digital não confere com digital anterior.");
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoFalha);
    EXPECT_EQ(leitor.Digitais, (TDigitais{{}, {}, "A#1"}));
    leitor.coloca("A#2");
    EXPECT_EQ(mensagens.last(), "Posicione o dedo mais 1 vez.");
    leitor.coloca("B#2");
    EXPECT_EQ(mensagens.last(), "Digital não confere com digital anterior.");
    EXPECT_EQ(leitor.Digitais, (TDigitais{{}, "A#2", "A#1"}));
    EXPECT_EQ(leitor.Modo, TSenhaBiometrica::ModoCadastro);
}

TEST_F(Leitor, CadastroCompletoPassaAConferencia)
{
    leitor.PAtribuiDigitais({"A", "A", "A"});
    leitor.PAtribuiModo(TSenhaBiometrica::ModoCadastro);
    leitor.coloca("B");
    EXPECT_EQ(leitor.Modo, TSenhaBiometrica::ModoConferencia);
    EXPECT_EQ(mensagens, QStringList({""}));
    EXPECT_EQ(leitor.Digitais, (TDigitais{"A", "A", "A"}));
}

TEST_F(Leitor, Conferencia)
{
    struct Caso
    {
        const char *nome;
        TDigitais digitais;
        QByteArray dedo;
        bool resposta;
        quint8 situacao;
        quint8 modo;
        QString mensagem;
        TDigitais depois;
    };
    const TDigitais guardadas{"A#1", "B#1", "C#1"};
    const Caso casos[] = {
        {"sem digitais",
         {},
         "A",
         true,
         TSenhaBiometrica::SituacaoFalha,
         TSenhaBiometrica::ModoConferencia,
         "Não foi encontrado digitais para conferência.",
         {}},
        {"confere com a terceira", guardadas, "C#9", false, TSenhaBiometrica::SituacaoSucesso,
         TSenhaBiometrica::ModoConferencia, "Digitais comparadas com sucesso.", guardadas},
        {"não confere e recusa atualizar", guardadas, "D", false, TSenhaBiometrica::SituacaoFalha,
         TSenhaBiometrica::ModoConferencia, "Digitais não conferem.", guardadas},
        {"não confere e aceita atualizar",
         guardadas,
         "D",
         true,
         TSenhaBiometrica::SituacaoFalha,
         TSenhaBiometrica::ModoCadastro,
         "Posicione o dedo 3 vezes.",
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        int perguntas = 0;
        leitor.OnAtualizaDigitais = [&] {
            ++perguntas;
            return c.resposta;
        };
        gravador.limpa();
        mensagens.clear();
        leitor.PAtribuiDigitais(c.digitais);
        leitor.PAtribuiModo(TSenhaBiometrica::ModoConferencia);
        leitor.coloca(c.dedo);
        EXPECT_EQ(leitor.Situacao, c.situacao);
        EXPECT_EQ(leitor.Modo, c.modo);
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
        EXPECT_EQ(leitor.Digitais, c.depois);
        const bool perguntou = c.situacao == TSenhaBiometrica::SituacaoFalha && !c.digitais.vazia();
        EXPECT_EQ(perguntas, perguntou ? 1 : 0);
        EXPECT_TRUE(gravador.mensagens().empty()); // the form asks, the reader shows nothing
    }
    // Nobody to ask: as a No.
    leitor.OnAtualizaDigitais = nullptr;
    mensagens.clear();
    leitor.PAtribuiDigitais(guardadas);
    leitor.PAtribuiModo(TSenhaBiometrica::ModoConferencia);
    leitor.coloca("D");
    EXPECT_EQ(leitor.Modo, TSenhaBiometrica::ModoConferencia);
    EXPECT_EQ(mensagens, QStringList{"Digitais não conferem."});
    EXPECT_EQ(leitor.Digitais, guardadas);
}

TEST_F(Leitor, LeituraCopiaACapturaNasTresPosicoes)
{
    leitor.PAtribuiModo(TSenhaBiometrica::ModoLeitura);
    leitor.coloca("A#5");
    EXPECT_EQ(leitor.Digitais, (TDigitais{"A#5", "A#5", "A#5"}));
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoSucesso);
    EXPECT_EQ(mensagens, QStringList{"Leitura biomêtrica feita com sucesso."});
}

TEST_F(Leitor, CapturaVaziaNaoViraDigital)
{
    leitor.PAtribuiModo(TSenhaBiometrica::ModoCadastro);
    EXPECT_THROW(leitor.coloca({}), shell::ErroNegocio);
    EXPECT_TRUE(leitor.Digitais.vazia());
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoFalha);
    leitor.PAtribuiModo(TSenhaBiometrica::ModoLeitura);
    EXPECT_THROW(leitor.coloca({}), shell::ErroNegocio);
    EXPECT_TRUE(leitor.Digitais.vazia());
}

TEST_F(Leitor, ErroDoMotorNoPassoAvisaERepassa)
{
    leitor.erroComparacao = "sensor sujo";
    leitor.PAtribuiDigitais({{}, {}, "A"});
    leitor.PAtribuiModo(TSenhaBiometrica::ModoCadastro);
    try {
        leitor.coloca("A");
        FAIL() << "deveria lançar";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), "Erro ao efetuar captura biomêtrica.(sensor sujo).");
    }
    EXPECT_EQ(mensagens, QStringList{"Erro ao efetuar captura biomêtrica.(sensor sujo)."});
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoFalha);

    leitor.PAtribuiDigitais({"A", {}, {}});
    leitor.PAtribuiModo(TSenhaBiometrica::ModoConferencia);
    EXPECT_THROW(leitor.coloca("A"), shell::ErroNegocio);
    EXPECT_EQ(mensagens.last(), "Erro ao efetuar comparação biomêtrica.(sensor sujo).");

    // From the engine's event the error goes to the form's box, after the notice, and no further.
    QStringList erros;
    leitor.OnErroCaptura = [&](const QString &t) { erros << t; };
    leitor.PAtribuiDigitais({"A", {}, {}});
    leitor.PAtribuiModo(TSenhaBiometrica::ModoConferencia);
    mensagens.clear();
    EXPECT_NO_THROW(leitor.colocaNoEvento("A"));
    EXPECT_EQ(mensagens, QStringList{"Erro ao efetuar comparação biomêtrica.(sensor sujo)."});
    EXPECT_EQ(erros, QStringList{"Erro ao efetuar comparação biomêtrica.(sensor sujo)."});
    EXPECT_TRUE(gravador.mensagens().empty());
    // A capture that works reports nothing there.
    leitor.erroComparacao.clear();
    erros.clear();
    leitor.colocaNoEvento("A");
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(leitor.Situacao, TSenhaBiometrica::SituacaoSucesso);
}

TEST_F(Leitor, CapturaRecusadaNaRecepcaoNaoRodaPasso)
{
    bool recebeu = false;
    leitor.OnCapturaRecebida = [&](bool) {
        recebeu = true;
        throw CapturaRecusada{};
    };
    leitor.PAtribuiModo(TSenhaBiometrica::ModoLeitura);
    leitor.coloca("A");
    EXPECT_TRUE(recebeu);
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(leitor.Digitais.vazia());
}

TEST_F(Leitor, OciosoOuInativoNaoLeNada)
{
    leitor.coloca("A");
    EXPECT_EQ(mensagens, QStringList{""}); // idle: only the notices
    EXPECT_TRUE(leitor.Digitais.vazia());

    mensagens.clear();
    leitor.ativo = false;
    leitor.PAtribuiModo(TSenhaBiometrica::ModoLeitura);
    leitor.coloca("A");
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(leitor.Digitais.vazia());
}

TEST(IdentificaUsuario, PrimeiroUsuarioQueConfereNaOrdemDaLista)
{
    TLeitorFalso leitor;
    const TColecaoUsuarioBiometrico colecao{
        {"ANA", {"A#1", "A#2", "A#3"}},
        {"BETO", {"X", "Y", "B#3"}},
        {"CAIO", {"B#1", "B#2", "B#3"}},
    };
    struct Caso
    {
        TDigitais capturadas;
        const char *usuario; // nullptr: nobody
    };
    const Caso casos[] = {
        {{"A#9", "A#9", "A#9"}, "ANA"},
        {{"B#9", "B#9", "B#9"}, "BETO"}, // only his third slot matches, and he comes first
        {{"Z", "Z", "Z"}, nullptr},
        {{}, nullptr},
    };
    for (const Caso &c : casos) {
        leitor.PAtribuiDigitais(c.capturadas);
        const auto u = leitor.FIdentificaUsuario(colecao);
        ASSERT_EQ(u.has_value(), c.usuario != nullptr) << c.capturadas.Digital1.constData();
        if (u) {
            EXPECT_EQ(u->Usuario, c.usuario);
        }
        EXPECT_TRUE(leitor.Digitais.vazia());
    }
    leitor.PAtribuiDigitais({"A", "A", "A"});
    EXPECT_FALSE(leitor.FIdentificaUsuario({}).has_value());
    EXPECT_TRUE(leitor.Digitais.vazia());
}

TEST(AtivaLeitor, ErrosDoMotorVoltamComOTextoDoUsuario)
{
    TLeitorFalso leitor;
    EXPECT_TRUE(leitor.FDesativaLeitor()); // not active: nothing to stop
    EXPECT_TRUE(leitor.FAtivaLeitor());
    EXPECT_TRUE(leitor.FAtivaLeitor()); // already active
    EXPECT_TRUE(leitor.FReativaLeitor());
    EXPECT_TRUE(leitor.FAtivo());
    EXPECT_TRUE(leitor.FDesativaLeitor());
    EXPECT_FALSE(leitor.FAtivo());

    leitor.ativacaoFalha = true;
    EXPECT_FALSE(leitor.FAtivaLeitor());

    leitor.erroAtivacao = "porta USB";
    try {
        leitor.FAtivaLeitor();
        FAIL() << "deveria lançar";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  "Erro de comunicação com Leitor Biomêtrico.\rVerifique se o mesmo possui seu respectivo "
                  "driver instalado e se está conectado.\rNão será possível ativar o dispositivo.\rErro: "
                  "porta USB");
    }
}

TEST(LeitorGlobal, SoOModeloZeroTemLeitor)
{
    EXPECT_EQ(fabricaLeitorBiometrico()(QStringLiteral("1")), nullptr);
    EXPECT_EQ(fabricaLeitorBiometrico()(QString()), nullptr);
    auto falso = std::make_unique<TLeitorFalso>();
    falso->ativo = true;
    TLeitorFalso *p = falso.get();
    defineLeitorBiometrico(std::move(falso));
    EXPECT_EQ(LeitorBiometrico(), p);
    defineLeitorBiometrico(nullptr);
    EXPECT_EQ(LeitorBiometrico(), nullptr);
}

TEST(LeitorGlobal, ModeloZeroSemSensorFicaInativo)
{
    std::unique_ptr<TSenhaBiometrica> leitor;
    try {
        leitor = fabricaLeitorBiometrico()(QStringLiteral("0"));
    } catch (const shell::ErroNegocio &e) {
        // A build without a sensor engine: the start-up message.
        EXPECT_TRUE(e.texto().startsWith("Erro ao inicializar Leitor Biomêtrico.\r"))
            << e.texto().toStdString();
        return;
    }
    ASSERT_NE(leitor, nullptr);
    if (leitor->FAtivaLeitor())
        GTEST_SKIP() << "há um leitor ligado nesta máquina";
    EXPECT_FALSE(leitor->FAtivo());
    EXPECT_EQ(leitor->FQuantidadeLeitores(), 0);
    EXPECT_EQ(leitor->FLeitorAtual(), -1);
    EXPECT_TRUE(leitor->PNumeroSerie().isEmpty());
    EXPECT_TRUE(leitor->FDesativaLeitor());
}
