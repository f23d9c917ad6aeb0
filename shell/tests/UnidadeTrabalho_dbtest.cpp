// A unit of work written by several workstations: run again whole after a lock conflict, asking
// only after many tries, never retrying one statement inside a transaction that keeps locks.
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/EsperaContada.h"

#include <ibase.h>
#include <iberror.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace shell;
using teste::BancoTeste;

namespace {

// Records the pauses and answers the question as told; never sleeps. Its clock moves by
// `msPorTentativa` for each failed try and by the pauses.
struct EsperaFalsa : EsperaDeadlock
{
    int valorSorteio = 0;
    bool resposta = false;
    std::int64_t relogio = 0;
    std::int64_t msPorTentativa = 1000;
    std::vector<int> limites, pausas, perguntas;
    std::int64_t agoraMs() override { return relogio; }
    int sorteia(int limite) override
    {
        relogio += msPorTentativa;
        limites.push_back(limite);
        return valorSorteio < 0 ? limite - 1 : valorSorteio;
    }
    void dorme(int ms) override
    {
        pausas.push_back(ms);
        relogio += ms;
    }
    bool continuaTentando(int falhas) override
    {
        perguntas.push_back(falhas);
        return resposta;
    }
};

db::ErroDeadlock deadlock()
{
    return db::ErroDeadlock(QStringLiteral("deadlock"), {long(isc_deadlock)});
}
db::ErroDeadlock conflito()
{
    return db::ErroDeadlock(QStringLiteral("deadlock\nupdate conflicts with concurrent update"),
                            {long(isc_deadlock), long(isc_update_conflict)});
}
db::ErroDeadlock esgotada()
{
    return db::ErroDeadlock(
        QStringLiteral("lock conflict on no wait transaction\nlock time-out on wait transaction"),
        {long(isc_lock_conflict), long(isc_lock_timeout)});
}

// `falhas` conflicts of one kind, then success: how many tries were run and when the user was asked.
struct Caso
{
    const char *nome;
    db::ErroDeadlock (*erro)();
    int falhas;
    bool resposta;
    int tentativas;
    std::vector<int> perguntas;
    bool desiste;
    std::int64_t msPorTentativa = 1000;
};

} // namespace

TEST(RetentativaDeadlock, PerguntaSoDepoisDeMuitasFalhas)
{
    const Caso casos[] = {
        {"31 deadlocks sem pergunta", deadlock, 31, false, 32, {}, false},
        {"32º deadlock pergunta; Não desiste", deadlock, 40, false, 32, {32}, true},
        {"Sim continua e pergunta de novo no 64º", deadlock, 70, true, 71, {32, 64}, false},
        // A conflict with a save that has ended counts as any other.
        {"31 conflitos sem pergunta", conflito, 31, false, 32, {}, false},
        {"32º conflito pergunta", conflito, 40, false, 32, {32}, true},
        // A lock held for the whole lock timeout is asked about at once.
        {"tempo de espera esgotado pergunta já", esgotada, 3, true, 4, {1, 2, 3}, false},
        {"tempo de espera esgotado, Não desiste", esgotada, 3, false, 1, {1}, true},
        // Quick failures are the other stations' progress: asked only once the tries last 10 s.
        {"32 falhas rápidas sem pergunta", conflito, 100, false, 101, {}, false, 10},
        {"rápidas até 10 s, então pergunta", conflito, 400, false, 256, {256}, true, 40},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        EsperaFalsa esp;
        esp.resposta = k.resposta;
        esp.msPorTentativa = k.msPorTentativa;
        int chamadas = 0;
        const auto executa = [&] {
            if (++chamadas <= k.falhas)
                throw k.erro();
        };
        if (k.desiste)
            EXPECT_THROW(executaComRetentativa(executa, esp), db::ErroDeadlock);
        else
            executaComRetentativa(executa, esp);
        EXPECT_EQ(chamadas, k.tentativas);
        EXPECT_EQ(esp.perguntas, k.perguntas);
    }
}

TEST(RetentativaDeadlock, PausasCurtasQueCrescemAteUmLimite)
{
    for (int sorteio : {0, -1}) {
        EsperaFalsa esp;
        esp.valorSorteio = sorteio;
        int chamadas = 0;
        executaComRetentativa(
            [&] {
                if (++chamadas <= 30)
                    throw conflito();
            },
            esp);
        ASSERT_EQ(esp.limites.size(), 30u);
        for (std::size_t i = 0; i < esp.limites.size(); ++i) {
            const int limite = 10 + 5 * int(std::min<std::size_t>(i + 1, 8));
            EXPECT_EQ(esp.limites[i], limite) << i;
            EXPECT_EQ(esp.pausas[i], sorteio == 0 ? 0 : limite - 1) << i;
        }
    }
    // Another error leaves at once, without a pause.
    EsperaFalsa outro;
    EXPECT_THROW(
        executaComRetentativa([] { throw db::ErroBanco(QStringLiteral("deadlock no texto")); }, outro),
        db::ErroBanco);
    EXPECT_TRUE(outro.pausas.empty());
}

TEST(RetentativaDeadlock, PerguntaAoUsuario)
{
    MensageiroGravador msg(false);
    EsperaDeadlock padrao;
    // Nobody to ask: it gives up, silently.
    EXPECT_FALSE(padrao.continuaTentando(32));
    EXPECT_TRUE(msg.textos().isEmpty());
    // The installed question gets the count of failures and decides.
    std::vector<int> perguntas;
    bool resposta = true;
    perguntaRetentativaInstalada() = [&](int falhas) {
        perguntas.push_back(falhas);
        return resposta;
    };
    EXPECT_TRUE(padrao.continuaTentando(32));
    resposta = false;
    EXPECT_FALSE(padrao.continuaTentando(64));
    perguntaRetentativaInstalada() = {};
    EXPECT_EQ(perguntas, (std::vector<int>{32, 64}));
    EXPECT_EQ(FPerguntaRetentativa(32),
              QStringLiteral(
                  "Falha na gravação de estoque.\rDeadlock após 32 tentativas.\rDeseja continuar tentando?"));
}

namespace {

class UnidadeTrabalhoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(
            QStringLiteral("CREATE TABLE T_UNIDADE (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER)"));
        cx->executarDireto(QStringLiteral("INSERT INTO T_UNIDADE (ID, V) VALUES (1, 0)"));
        cx->executarDireto(QStringLiteral("INSERT INTO T_UNIDADE (ID, V) VALUES (2, 0)"));
    }
    std::int64_t conta(const QString &sql) { return cx->consultar(sql).primeira().inteiro(u"N"); }
    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

// Each run starts from nothing: what a failed run wrote is rolled back before the next one, and the
// last run is committed.
TEST_F(UnidadeTrabalhoTest, ConflitoDesfazERodaTudoDeNovo)
{
    EsperaFalsa esp;
    int execucoes = 0;
    PExecutaUnidade(
        *cx,
        [&] {
            ++execucoes;
            EXPECT_TRUE(cx->emTransacao());
            cx->executar(QStringLiteral("INSERT INTO T_UNIDADE (ID, V) VALUES (:I, 1)"),
                         {{QStringLiteral("I"), std::int64_t(100 + execucoes)}});
            cx->executar(QStringLiteral("UPDATE T_UNIDADE SET V = V + 1 WHERE ID = 1"));
            if (execucoes < 3)
                throw conflito();
        },
        &esp);
    EXPECT_EQ(execucoes, 3);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM T_UNIDADE WHERE ID > 100")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT V AS N FROM T_UNIDADE WHERE ID = 1")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM T_UNIDADE WHERE ID = 103")), 1);
}

// Giving up, and any other failure, leave nothing written; the user reads a sentence of ours.
TEST_F(UnidadeTrabalhoTest, FalhaNaoDeixaNadaGravado)
{
    MensageiroGravador msg;
    const auto escreveE = [&](const std::function<void()> &falha) {
        return [&, falha] {
            cx->executar(QStringLiteral("UPDATE T_UNIDADE SET V = 9 WHERE ID = 2"));
            falha();
        };
    };
    EsperaFalsa naoContinua;
    try {
        PExecutaUnidade(*cx, escreveE([] { throw deadlock(); }), &naoContinua);
        ADD_FAILURE() << "devia recusar";
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(), kMensagemConcorrencia);
        EXPECT_FALSE(e.texto().contains(QStringLiteral("deadlock")));
    }
    EXPECT_EQ(naoContinua.perguntas, std::vector<int>{32});
    EXPECT_THROW(PExecutaUnidade(*cx, escreveE([] { throw ErroNegocio(QStringLiteral("Recusado!")); })),
                 ErroNegocio);
    EXPECT_THROW(PExecutaUnidade(*cx, escreveE([] { throw std::runtime_error("x"); })), std::runtime_error);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(conta(QStringLiteral("SELECT V AS N FROM T_UNIDADE WHERE ID = 2")), 0);
    // The worded form: the lead and the reason, the conflict's own text never.
    try {
        PExecutaUnidade(*cx, escreveE([] { throw ErroNegocio(QStringLiteral("Recusado!")); }),
                        [](const QString &m) { return QStringLiteral("Erro na Gravação!!!\rMotivo: ") + m; });
        ADD_FAILURE() << "devia recusar";
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Erro na Gravação!!!\rMotivo: Recusado!"));
    }
}

// Inside a transaction the caller owns, the unit joins it: a conflict reaches that owner, whose
// own unit runs again, and the transaction is left to it.
TEST_F(UnidadeTrabalhoTest, DentroDaTransacaoDoChamadorOConflitoSobe)
{
    EsperaFalsa esp;
    int execucoes = 0;
    cx->iniciarTransacao();
    EXPECT_THROW(PExecutaUnidade(
                     *cx,
                     [&] {
                         ++execucoes;
                         throw conflito();
                     },
                     &esp),
                 db::ErroDeadlock);
    EXPECT_EQ(execucoes, 1);
    EXPECT_TRUE(esp.pausas.empty());
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();

    // Nested in a unit of its own, the outer one runs both again.
    int interna = 0;
    int externa = 0;
    PExecutaUnidade(
        *cx,
        [&] {
            ++externa;
            PExecutaUnidade(*cx, [&] {
                if (++interna == 1)
                    throw conflito();
            });
        },
        &esp);
    EXPECT_EQ(externa, 2);
    EXPECT_EQ(interna, 2);
}

// Two units lock the same two rows in opposite orders: the engine breaks the crossing at once, the
// loser's unit runs again after the winner commits, and nobody is asked.
TEST_F(UnidadeTrabalhoTest, CruzamentoQuebradoLogoSemPergunta)
{
    teste::EsperaContada espA, espB;
    auto a = banco.conectarComoPrograma();
    auto b = banco.conectarComoPrograma();
    std::atomic<int> primeiras{0};
    const auto unidade = [&](db::Conexao &c, int primeiro, int segundo) {
        bool esperou = false;
        return [&c, &primeiras, primeiro, segundo, esperou]() mutable {
            c.executar(QStringLiteral("UPDATE T_UNIDADE SET V = V + 1 WHERE ID = :I"),
                       {{QStringLiteral("I"), std::int64_t(primeiro)}});
            // Both hold their first row before either asks for its second, on the first run.
            if (!esperou) {
                esperou = true;
                ++primeiras;
                const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (primeiras < 2 && std::chrono::steady_clock::now() < limite)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            c.executar(QStringLiteral("UPDATE T_UNIDADE SET V = V + 10 WHERE ID = :I"),
                       {{QStringLiteral("I"), std::int64_t(segundo)}});
        };
    };
    const auto inicio = std::chrono::steady_clock::now();
    std::thread ta([&] { PExecutaUnidade(*a, unidade(*a, 1, 2), &espA); });
    std::thread tb([&] { PExecutaUnidade(*b, unidade(*b, 2, 1), &espB); });
    ta.join();
    tb.join();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio)
            .count();
    // The scan runs after 1 s here, the engine's default is 10 s: a loaded machine may add a few
    // seconds to the first, never reach the second.
    EXPECT_LT(ms, 6000) << "o cruzamento esperou o tempo de bloqueio";
    EXPECT_GE(espA.falhas + espB.falhas, 1);
    EXPECT_LE(espA.falhas + espB.falhas, 3);
    EXPECT_EQ(espA.perguntas + espB.perguntas, 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT V AS N FROM T_UNIDADE WHERE ID = 1")), 11);
    EXPECT_EQ(conta(QStringLiteral("SELECT V AS N FROM T_UNIDADE WHERE ID = 2")), 11);
}
