// From program start to the main window shown, on a database already up to date (the usual
// start of a workstation), offscreen: inside this process, and as a whole process (started, its
// window shown, ended) beside a process that only shows a bare Qt window. Then the first start of
// a workstation, on no database yet, to the login: from the ready database the build makes and
// from the backup the build makes (the path before the ready file), in interleaved pairs. Through a
// server, the usual start as a whole process.
#include "BancoGerado.h"
#include "Concorrencia.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace {

// A copy of this program started as the process to time: "programa" shows the main window and
// runs the start after its first paint, as the program does, "antes" runs the start before showing
// it, both on the folders of kVarPastas and ending at the login; "janela" shows a bare window and
// ends. Each prints its marks (ms from exec): "janela=" at the first paint, "login=".
constexpr const char *kVarInicio = "CORVANE_BENCH_INICIO";
constexpr const char *kVarPastas = "CORVANE_BENCH_INICIO_PASTAS";
constexpr const char *kVarT0 = "CORVANE_BENCH_INICIO_T0";

shell::AmbienteInicio ambienteDe(const QString &atual, const QString &exe, const QString &banco,
                                 const QString &copia = {}, const QString &pronto = {})
{
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = atual;
    ambiente.pastaExecutavel = exe;
    ambiente.bancoPadrao = banco;
    ambiente.copiaEsquema = copia;
    ambiente.bancoPronto = pronto;
    // The program's check and run (without the progress window).
    const dbupdate::AtualizacaoDoInicio atualizacao = dbupdate::atualizacaoDoInicio();
    ambiente.atualizaBanco = [atualizacao](db::Conexao &c) {
        return atualizacao.executar(c, {}).linhasFalhas();
    };
    ambiente.temPassosPendentes = atualizacao.temPendencias;
    return ambiente;
}

// Milliseconds since the parent started this process (kVarT0, on the steady clock both share).
double msDesdeOExec()
{
    const qint64 t0 = qEnvironmentVariable(kVarT0).toLongLong();
    const qint64 agora = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    return double(agora - t0) / 1e6;
}

void marca(const char *nome)
{
    std::printf("%s=%.2f\n", nome, msDesdeOExec());
    std::fflush(stdout);
}

// The first paint of the window it filters, as "janela=<ms>".
class PrimeiraPintura : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !m_vista) {
            m_vista = true;
            marca("janela");
        }
        return false;
    }

    bool vista() const { return m_vista; }

private:
    bool m_vista = false;
};

int rodaInicioFilho(std::thread &fontes)
{
    PrimeiraPintura pintura;
    const QString modo = qEnvironmentVariable(kVarInicio);
    if (modo == QLatin1String("janela")) {
        QMainWindow janela;
        janela.installEventFilter(&pintura);
        janela.show();
        QApplication::processEvents();
        return 0;
    }
    const QStringList pastas = qEnvironmentVariable(kVarPastas).split(QLatin1Char(';'));
    if (pastas.size() != 5)
        return 2;
    shell::MensageiroGravador mensagens;
    shell::TMenuPrin janela(ambienteDe(pastas.at(0), pastas.at(1), pastas.at(2), pastas.at(3), pastas.at(4)));
    janela.installEventFilter(&pintura);
    // The login ready: marked, and refused, which closes the window and ends the loop; first
    // the window is drawn, as it is under the login's own loop.
    shell::TMenuPrin::telaLogin() = [&pintura](shell::TMenuPrin &) {
        marca("login");
        for (int i = 0; i < 1000 && !pintura.vista(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return false;
    };
    if (modo == QLatin1String("antes")) {
        // The database's start before the window shows.
        if (!janela.FormCreate())
            return 1;
        if (fontes.joinable())
            fontes.join();
        janela.show();
    } else {
        if (fontes.joinable())
            fontes.join();
        janela.mostraEInicia();
    }
    QApplication::exec();
    return janela.dados().pronto() ? 0 : 1;
}

QString listaPastas(const shell::AmbienteInicio &a)
{
    return QStringList{a.pastaAtual, a.pastaExecutavel, a.bancoPadrao, a.copiaEsquema, a.bancoPronto}.join(
        QLatin1Char(';'));
}

// Three folders and a database already made by a first start, as a workstation has them.
struct PastasInicio
{
    QTemporaryDir atual, exe, dados;
    shell::AmbienteInicio ambiente =
        ambienteDe(atual.path(), exe.path(), dados.filePath(QStringLiteral("Corvane.gdb")));
    PastasInicio()
    {
        shell::MensageiroGravador mensagens;
        shell::TMenuPrin primeira(ambiente); // creates the database and its schema
        primeira.FormCreate();
    }
};

void BM_InicioAteJanelaVisivel(benchmark::State &state)
{
    PastasInicio pastas;
    const shell::AmbienteInicio &ambiente = pastas.ambiente;
    shell::MensageiroGravador mensagens;
    for (auto _ : state) {
        shell::TMenuPrin janela(ambiente);
        if (!janela.FormCreate())
            state.SkipWithError("o início falhou");
        janela.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InicioAteJanelaVisivel)->Unit(benchmark::kMillisecond);

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One run of this program as the process `modo` on the folders; its marks added to `marcas`.
bool rodaProcesso(const char *modo, const QString &pastas, std::map<QString, std::vector<double>> &marcas)
{
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVarInicio), QString::fromLatin1(modo));
    ambiente.insert(QString::fromLatin1(kVarPastas), pastas);
    ambiente.insert(QString::fromLatin1(kVarT0),
                    QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count()));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {});
    if (!filho.waitForFinished(60000) || filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0)
        return false;
    for (const QByteArray &linha : filho.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> partes = linha.split('=');
        if (partes.size() == 2)
            marcas[QString::fromLatin1(partes.at(0))].push_back(partes.at(1).toDouble());
    }
    return true;
}

void processo(benchmark::State &state, const char *modo, const QString &pastas)
{
    std::map<QString, std::vector<double>> marcas;
    for (auto _ : state)
        if (!rodaProcesso(modo, pastas, marcas)) {
            state.SkipWithError("o processo não chegou à janela");
            break;
        }
    // Medians of the marks: the window drawn, the login ready.
    for (const auto &[nome, valores] : marcas)
        state.counters[(nome + QStringLiteral("_ms")).toStdString()] = mediana(valores);
}

void BM_InicioProcessoCompleto(benchmark::State &state)
{
    PastasInicio p;
    processo(state, "programa", listaPastas(p.ambiente));
    state.SetLabel("do exec ao login, a janela mostrada antes do início do banco");
}
BENCHMARK(BM_InicioProcessoCompleto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InicioProcessoBancoAntesDaJanela(benchmark::State &state)
{
    PastasInicio p;
    processo(state, "antes", listaPastas(p.ambiente));
    state.SetLabel("do exec ao login, o início do banco antes de mostrar a janela");
}
BENCHMARK(BM_InicioProcessoBancoAntesDaJanela)->Unit(benchmark::kMillisecond)->UseRealTime();

// The usual start of a workstation whose database is on a server (CORVANE_BENCH_PELO_SERVIDOR): the
// same folders, the database opened through the server. A first start has no such figure: the
// program creates only a database of its own machine, never one on a server.
void BM_InicioProcessoPeloServidor(benchmark::State &state)
{
    if (!bancada::peloServidor()) {
        state.SkipWithError("só pelo servidor (CORVANE_BENCH_PELO_SERVIDOR)");
        return;
    }
    PastasInicio p;
    shell::AmbienteInicio a = p.ambiente;
    a.bancoPadrao = bancada::FParametrosBancada(a.bancoPadrao).banco;
    qputenv("CORVANE_SENHA_BANCO", qEnvironmentVariable("CORVANE_BENCH_SENHA").toUtf8());
    processo(state, "programa", listaPastas(a));
    qunsetenv("CORVANE_SENHA_BANCO");
    state.SetLabel("do exec ao login pelo servidor, a janela mostrada antes do início do banco");
}
BENCHMARK(BM_InicioProcessoPeloServidor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first start of a workstation, no database yet, to the login: from the build's ready
// database (A) and from the build's backup alone (B, the restore), A B A B on new folders each.
void BM_PrimeiroInicioProcesso(benchmark::State &state)
{
    const QString build = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    const QString copia = build + QStringLiteral("/esquema.fbk"),
                  pronto = build + QStringLiteral("/esquema.fdb");
    if (!QFileInfo::exists(copia) || !QFileInfo::exists(pronto)) {
        state.SkipWithError("sem o banco pronto e a cópia do build (alvo copia_esquema)");
        return;
    }
    std::map<QString, std::vector<double>> comPronto, comCopia;
    for (auto _ : state)
        for (const bool usaPronto : {true, false}) {
            QTemporaryDir atual, exe, dados;
            const shell::AmbienteInicio a =
                ambienteDe(atual.path(), exe.path(), dados.filePath(QStringLiteral("Corvane.gdb")), copia,
                           usaPronto ? pronto : QString());
            if (!rodaProcesso("programa", listaPastas(a), usaPronto ? comPronto : comCopia)) {
                state.SkipWithError("o primeiro início não chegou ao login");
                return;
            }
        }
    const double a = mediana(comPronto[QStringLiteral("login")]),
                 b = mediana(comCopia[QStringLiteral("login")]);
    state.counters["pronto_login_ms"] = a;
    state.counters["restauracao_login_ms"] = b;
    state.counters["razao"] = b > 0 ? a / b : 0;
    state.SetLabel(
        "primeiro início até o login: banco pronto (A) e restauração (B), pares A B; meta A < 1000 ms");
}
BENCHMARK(BM_PrimeiroInicioProcesso)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_JanelaNuaProcesso(benchmark::State &state)
{
    processo(state, "janela", {});
    state.SetLabel("do exec ao fim, uma janela Qt vazia");
}
BENCHMARK(BM_JanelaNuaProcesso)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts (the two starts only).
    std::thread fontes;
    if (qEnvironmentVariable(kVarInicio) == QLatin1String("programa") ||
        qEnvironmentVariable(kVarInicio) == QLatin1String("antes"))
        fontes = shell::AplicacaoCorvane::leFontesAoLado();
    QApplication app(argc, argv);
    if (bancada::ehEstacaoConcorrente())
        return bancada::rodaEstacaoConcorrente();
    if (qEnvironmentVariableIsSet(kVarInicio)) {
        const int resultado = rodaInicioFilho(fontes);
        if (fontes.joinable())
            fontes.join();
        return resultado;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The benchmarks' connections kept in statics are left to the process's end: detached after
    // the client library's own exit handlers, a server's attachments crash the exit.
    std::fflush(nullptr);
    std::_Exit(0);
}
