// From program start to the main window shown, on a database already up to date (the usual
// start of a workstation), offscreen.
#include "Concorrencia.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_InicioAteJanelaVisivel(benchmark::State &state)
{
    QTemporaryDir pastaAtual, pastaExe, pastaDados;
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pastaAtual.path();
    ambiente.pastaExecutavel = pastaExe.path();
    ambiente.bancoPadrao = pastaDados.filePath(QStringLiteral("Corvane.gdb"));
    ambiente.atualizaBanco = [](db::Conexao &c) {
        dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
        return a.executar().linhasFalhas();
    };
    shell::MensageiroGravador mensagens;
    {
        shell::TMenuPrin primeira(ambiente); // creates the database and its schema
        primeira.FormCreate();
    }
    for (auto _ : state) {
        shell::TMenuPrin janela(ambiente);
        if (!janela.FormCreate())
            state.SkipWithError("o início falhou");
        janela.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InicioAteJanelaVisivel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (bancada::ehEstacaoConcorrente())
        return bancada::rodaEstacaoConcorrente();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
