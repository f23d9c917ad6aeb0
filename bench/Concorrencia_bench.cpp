// Several workstations writing the stock ledger at once, each a separate process through the
// server, every write its own unit of work as the program runs it (forced writes on): the rate of
// P workstations beside one alone, on the same three products (one hot row each) and on products of
// their own; and eight workstations with backdated writes, every reported movement read back.
#include "Concorrencia.h"

#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr const char *kVarBanco = "CORVANE_BENCH_ESTACAO_BANCO";
constexpr const char *kVarNumero = "CORVANE_BENCH_ESTACAO_NUMERO";
constexpr const char *kVarGravacoes = "CORVANE_BENCH_ESTACAO_GRAVACOES";
constexpr const char *kVarProprios = "CORVANE_BENCH_ESTACAO_PROPRIOS";
constexpr const char *kVarRetroativas = "CORVANE_BENCH_ESTACAO_RETROATIVAS";
constexpr int kEstacoesMax = 8;

QString produto(int n)
{
    return QStringLiteral("%1").arg(n + 1, 6, 10, QLatin1Char('0'));
}

db::Conexao::Parametros parametrosServidor(const QString &arquivo)
{
    db::Conexao::Parametros p;
    p.banco = qEnvironmentVariable("CORVANE_BENCH_SERVIDOR") + QLatin1Char(':') + arquivo;
    p.usuario = QStringLiteral("SYSDBA");
    p.senha = qEnvironmentVariable("CORVANE_BENCH_SENHA");
    return p;
}

// A fresh database through the server, with forced writes as the program creates it, and the
// products of every workstation: 3 shared, then 3 of each workstation's own.
struct BancoConcorrente
{
    QTemporaryDir pasta;
    db::Conexao::Parametros parametros;
    BancoConcorrente()
    {
        QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther);
        parametros = parametrosServidor(pasta.path() + QStringLiteral("/concorrente.fdb"));
        db::Conexao::criarBanco(parametros);
        db::Conexao c;
        c.conectar(parametros);
        dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
        for (int n = 0; n < 3 + 3 * kEstacoesMax; ++n) {
            c.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:P, "
                                      "'Produto', 'UN')"),
                       {{QStringLiteral("P"), produto(n)}});
            c.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES "
                                      "(:P, '01', '0000', 0)"),
                       {{QStringLiteral("P"), produto(n)}});
        }
    }
};

struct Rodada
{
    double segundos = 0;
    bool ok = true;
};

// `estacoes` copies of this program write `gravacoes` each; the time from their start to the last
// one's end.
Rodada rodaEstacoes(const BancoConcorrente &banco, int estacoes, int gravacoes, bool proprios,
                    bool retroativas)
{
    std::vector<std::unique_ptr<QProcess>> filhos;
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < estacoes; ++i) {
        auto f = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kVarBanco), banco.parametros.banco);
        env.insert(QString::fromLatin1(kVarNumero), QString::number(i));
        env.insert(QString::fromLatin1(kVarGravacoes), QString::number(gravacoes));
        env.insert(QString::fromLatin1(kVarProprios), proprios ? QStringLiteral("1") : QStringLiteral("0"));
        env.insert(QString::fromLatin1(kVarRetroativas),
                   retroativas ? QStringLiteral("1") : QStringLiteral("0"));
        f->setProcessEnvironment(env);
        f->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        f->start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), {});
        filhos.push_back(std::move(f));
    }
    Rodada r;
    for (auto &f : filhos)
        r.ok =
            f->waitForFinished(-1) && f->exitStatus() == QProcess::NormalExit && f->exitCode() == 0 && r.ok;
    r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return r;
}

// Every movement a workstation reported is in the ledger, once.
bool todasPresentes(const BancoConcorrente &banco, int estacoes, int gravacoes)
{
    db::Conexao c;
    c.conectar(banco.parametros);
    for (int e = 0; e < estacoes; ++e) {
        const db::Linha l =
            c.consultar(QStringLiteral("SELECT COUNT(DISTINCT DOCUMENTO) AS N FROM MVGERAL WHERE DOCUMENTO "
                                       "STARTING WITH :P"),
                        {{QStringLiteral("P"), QStringLiteral("E%1-").arg(e)}})
                .primeira();
        if (l.inteiro(u"N") != gravacoes)
            return false;
    }
    return true;
}

bool semServidor(benchmark::State &state)
{
    if (!qEnvironmentVariableIsEmpty("CORVANE_BENCH_SERVIDOR"))
        return false;
    state.SkipWithError("precisa de um servidor Firebird (CORVANE_BENCH_SERVIDOR)");
    return true;
}

// Writes per second of P workstations (range 0) on the shared products (range 1 = 0) or on
// products of their own (1); compare P against 1 on the same mode.
void BM_EstacoesNoRazao(benchmark::State &state)
{
    if (semServidor(state))
        return;
    const int estacoes = int(state.range(0));
    const bool proprios = state.range(1) != 0;
    const int gravacoes = 2000;
    for (auto _ : state) {
        state.PauseTiming();
        BancoConcorrente banco;
        state.ResumeTiming();
        const Rodada r = rodaEstacoes(banco, estacoes, gravacoes, proprios, false);
        state.SetIterationTime(r.segundos);
        if (!r.ok || !todasPresentes(banco, estacoes, gravacoes))
            state.SkipWithError("uma estação falhou ou uma gravação se perdeu");
    }
    state.counters["gravacoes_por_s"] = benchmark::Counter(
        double(estacoes) * gravacoes * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EstacoesNoRazao)
    ->ArgNames({"estacoes", "proprios"})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// Eight workstations x 5,000 movements on the three shared products, one in fifty dated 1 to 9
// days back (reprocessing the later rows of its product), three rounds: every reported movement is
// read back afterwards.
void BM_OitoEstacoesComRetroativas(benchmark::State &state)
{
    if (semServidor(state))
        return;
    const int gravacoes = 5000;
    for (auto _ : state) {
        state.PauseTiming();
        BancoConcorrente banco;
        state.ResumeTiming();
        const Rodada r = rodaEstacoes(banco, 8, gravacoes, false, true);
        state.SetIterationTime(r.segundos);
        if (!r.ok || !todasPresentes(banco, 8, gravacoes))
            state.SkipWithError("uma estação falhou ou uma gravação se perdeu");
    }
    state.counters["gravacoes_por_s"] =
        benchmark::Counter(8.0 * gravacoes * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OitoEstacoesComRetroativas)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

namespace bancada {

bool ehEstacaoConcorrente()
{
    return !qEnvironmentVariableIsEmpty(kVarBanco);
}

// One workstation: its writes, each a unit of work; a refusal, a question or a lost message ends
// it with an error.
int rodaEstacaoConcorrente()
{
    db::Conexao::Parametros p;
    p.banco = qEnvironmentVariable(kVarBanco);
    p.usuario = QStringLiteral("SYSDBA");
    p.senha = qEnvironmentVariable("CORVANE_BENCH_SENHA");
    db::Conexao c;
    c.conectar(p);
    shell::Sessao sessao;
    sessao.DataMovAtual = QStringLiteral("10/03/2025");
    shell::MensageiroGravador mensagens;
    struct SemPergunta : shell::EsperaDeadlock
    {
        int perguntas = 0;
        bool continuaTentando(int) override
        {
            ++perguntas;
            return true;
        }
    } espera;
    const int numero = qEnvironmentVariableIntValue(kVarNumero);
    const int gravacoes = qEnvironmentVariableIntValue(kVarGravacoes);
    const bool proprios = qEnvironmentVariableIntValue(kVarProprios) != 0;
    const bool retroativas = qEnvironmentVariableIntValue(kVarRetroativas) != 0;
    shell::MovimentoEstoque m;
    m.codEmpresa = QStringLiteral("01");
    m.codGrade = QStringLiteral("0000");
    m.tipoAgente = QStringLiteral("C");
    m.codigoAgente = QStringLiteral("00000001");
    m.turno = QStringLiteral("1");
    m.operacao = QStringLiteral("I");
    m.quantidade = Decimal(3);
    m.precoCusto = Decimal(2);
    for (int i = 0; i < gravacoes; ++i) {
        m.codProd = produto(proprios ? 3 + 3 * numero + i % 3 : (i + numero) % 3);
        m.tipoMov = (i % 3 == 2) ? QStringLiteral("55") : QStringLiteral("01");
        m.documento = QStringLiteral("E%1-%2").arg(numero).arg(i);
        m.dtMovimento =
            retroativas && i % 50 == 0
                ? QDate(2025, 3, 10).addDays(-(1 + (i / 50) % 9)).toString(QStringLiteral("dd/MM/yyyy"))
                : QStringLiteral("10/03/2025");
        try {
            shell::PExecutaUnidade(
                c, [&] { shell::FGrava_MvGeral(c, sessao, m); }, &espera);
        } catch (const shell::ErroNegocio &e) {
            std::fprintf(stderr, "estação %d: %s\n", numero, qPrintable(e.texto()));
            return 1;
        }
    }
    if (espera.perguntas > 0 || !mensagens.textos().isEmpty()) {
        std::fprintf(stderr, "estação %d: %d perguntas, %lld mensagens\n", numero, espera.perguntas,
                     static_cast<long long>(mensagens.textos().size()));
        return 1;
    }
    return 0;
}

} // namespace bancada
