// From program start to the main window shown, on a database already up to date (the usual
// start of a workstation), offscreen: inside this process, and as a whole process (started, its
// window shown, ended) beside a process that only shows a bare Qt window.
#include "Concorrencia.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A copy of this program started as the process to time: "programa" runs the start to the main
// window on the folders of kVarPastas, "janela" shows a bare window; either ends once it is shown.
constexpr const char *kVarInicio = "CORVANE_BENCH_INICIO";
constexpr const char *kVarPastas = "CORVANE_BENCH_INICIO_PASTAS";

shell::AmbienteInicio ambienteDe(const QString &atual, const QString &exe, const QString &banco)
{
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = atual;
    ambiente.pastaExecutavel = exe;
    ambiente.bancoPadrao = banco;
    // The program's check and run (without the progress window).
    const dbupdate::AtualizacaoDoInicio atualizacao = dbupdate::atualizacaoDoInicio();
    ambiente.atualizaBanco = [atualizacao](db::Conexao &c) {
        return atualizacao.executar(c, {}).linhasFalhas();
    };
    ambiente.temPassosPendentes = atualizacao.temPendencias;
    return ambiente;
}

int rodaInicioFilho(std::thread &fontes)
{
    if (qEnvironmentVariable(kVarInicio) == QLatin1String("janela")) {
        QMainWindow janela;
        janela.show();
        QApplication::processEvents();
        return 0;
    }
    const QStringList pastas = qEnvironmentVariable(kVarPastas).split(QLatin1Char(';'));
    if (pastas.size() != 3)
        return 2;
    shell::MensageiroGravador mensagens;
    shell::TMenuPrin janela(ambienteDe(pastas.at(0), pastas.at(1), pastas.at(2)));
    if (!janela.FormCreate())
        return 1;
    if (fontes.joinable())
        fontes.join();
    janela.show();
    QApplication::processEvents();
    return 0;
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

void processo(benchmark::State &state, const char *modo, const QString &pastas)
{
    for (auto _ : state) {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(kVarInicio), QString::fromLatin1(modo));
        ambiente.insert(QString::fromLatin1(kVarPastas), pastas);
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {});
        if (!filho.waitForFinished(60000) || filho.exitStatus() != QProcess::NormalExit ||
            filho.exitCode() != 0) {
            state.SkipWithError("o processo não chegou à janela");
            break;
        }
    }
}

void BM_InicioProcessoCompleto(benchmark::State &state)
{
    PastasInicio p;
    processo(state, "programa",
             QStringList{p.ambiente.pastaAtual, p.ambiente.pastaExecutavel, p.ambiente.bancoPadrao}.join(
                 QLatin1Char(';')));
    state.SetLabel("do exec ao fim, com a janela principal mostrada");
}
BENCHMARK(BM_InicioProcessoCompleto)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    // As the program starts ("programa" only).
    std::thread fontes;
    if (qEnvironmentVariable(kVarInicio) == QLatin1String("programa"))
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
