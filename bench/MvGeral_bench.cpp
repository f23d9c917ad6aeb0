// The stock-ledger writer: FGrava_MvGeral (procedure, triggers and stock mirror) against the same
// PGRAVA_MVGERAL calls through the client library's own interface, and the Kardex read of one
// product over a ledger of a million rows.
#include "ApiDireta.h"
#include "BancoGerado.h"
#include "MovimentoBancada.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Conexao.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace {

// CORVANE_BENCH_GRAVACOES gives a smaller count, for a run under an instruction counter.
const int kGravacoes = [] {
    const int n = qEnvironmentVariableIntValue("CORVANE_BENCH_GRAVACOES");
    return n > 0 ? n : 100000;
}();

struct BancoMvGeral
{
    QTemporaryDir pasta;
    db::Conexao::Parametros parametros;
    shell::Sessao sessao;
    BancoMvGeral()
    {
        // Through a server in the server pass (CORVANE_BENCH_PELO_SERVIDOR with CORVANE_BENCH_SERVIDOR,
        // e.g. "localhost"; SYSDBA with the password in CORVANE_BENCH_SENHA), so each call pays its
        // round trip as a workstation does.
        const QString servidor =
            bancada::peloServidor() ? qEnvironmentVariable("CORVANE_BENCH_SERVIDOR") : QString();
        if (!servidor.isEmpty())
            QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther);
        parametros.banco = (servidor.isEmpty() ? QString() : servidor + QLatin1Char(':')) + pasta.path() +
                           QStringLiteral("/mvgeral.fdb");
        parametros.senha = qEnvironmentVariable("CORVANE_BENCH_SENHA");
        db::Conexao::criarBanco(parametros);
        db::Conexao c;
        c.conectar(parametros);
        dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
        a.executar();
        c.executarDireto(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000123', 'Produto', 'UN')"));
        c.executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                        "VALUES ('000123', '01', '0000', 0)"));
        sessao.DataMovAtual = QStringLiteral("27/12/2026");
    }
};

// The rates are of real time: through a server the engine's work is not this process's CPU time.
// The writes are rolled back, so the mirror a transaction leaves for its commit (one statement for
// the one grade written here) is not counted.
void BM_FGrava_MvGeral(benchmark::State &state)
{
    // Each side on a fresh database of its own: on a shared one the later run would meet the
    // pages and the record versions the earlier one left behind.
    BancoMvGeral banco;
    db::Conexao c;
    c.conectar(banco.parametros);
    shell::MensageiroGravador mensagens;
    shell::MovimentoEstoque m = bancada::movimentoBancada();
    for (auto _ : state) {
        c.iniciarTransacao();
        try {
            for (int i = 0; i < state.range(0); ++i) {
                m.tipoMov = (i % 2) ? QStringLiteral("55") : QStringLiteral("01");
                m.documento = QString::number(i);
                m.quantidade = Decimal::deEscalado(12500 + i % 100, 4);
                shell::FGrava_MvGeral(c, banco.sessao, m);
            }
        } catch (const shell::ErroNegocio &) {
            state.SkipWithError("FGrava_MvGeral falhou");
        }
        c.desfazerTransacao();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FGrava_MvGeral)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kGravacoes)->UseRealTime();

void BM_PGravaMvGeralApiDireta(benchmark::State &state)
{
    BancoMvGeral banco;
    ComandoApiDireta cmd(
        banco.parametros.banco.toUtf8(),
        "EXECUTE PROCEDURE PGRAVA_MVGERAL(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        banco.parametros.senha.toUtf8());
    char documento[16];
    for (auto _ : state) {
        Firebird::ITransaction *tra = cmd.iniciar();
        for (int i = 0; i < state.range(0); ++i) {
            cmd.texto(0, "01");
            cmd.texto(1, "000123");
            cmd.texto(2, "0000");
            cmd.data(3, 2026, 12, 27);
            cmd.texto(4, "C");
            cmd.texto(5, "00000001");
            cmd.texto(6, (i % 2) ? "55" : "01");
            std::snprintf(documento, sizeof documento, "%d", i);
            cmd.texto(7, documento);
            // Quantity and prices are NUMERIC(18,4): ten-thousandths.
            cmd.inteiro64(8, 12500 + i % 100);
            cmd.inteiro64(9, 45000);
            cmd.inteiro64(10, 58990);
            cmd.inteiro64(11, 44000);
            cmd.texto(12, "1");
            cmd.texto(13, "UN");
            cmd.texto(14, "N");
            cmd.texto(15, "N");
            cmd.texto(16, "I");
            cmd.executar(tra);
        }
        cmd.desfazer(tra);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PGravaMvGeralApiDireta)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(kGravacoes)
    ->UseRealTime();

// The writer's own procedure through the client library, with the foreseen stock kept here and a
// fixed digest: the engine does what it does for FGrava_MvGeral, so against the bare procedure it
// shows what the procedure adds and against FGrava_MvGeral what the layer adds.
void BM_PGravaMvGeralEspelhoApiDireta(benchmark::State &state)
{
    BancoMvGeral banco;
    ComandoApiDireta cmd(
        banco.parametros.banco.toUtf8(),
        "EXECUTE PROCEDURE PGRAVA_MVGERAL_ESPELHO(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?)",
        banco.parametros.senha.toUtf8());
    char documento[16];
    for (auto _ : state) {
        Firebird::ITransaction *tra = cmd.iniciar();
        ISC_INT64 estoque = 0; // ten-thousandths
        for (int i = 0; i < state.range(0); ++i) {
            const ISC_INT64 quantidade = 12500 + i % 100;
            estoque += (i % 2) ? -quantidade : quantidade;
            cmd.texto(0, "01");
            cmd.texto(1, "000123");
            cmd.texto(2, "0000");
            cmd.data(3, 2026, 12, 27);
            cmd.texto(4, "C");
            cmd.texto(5, "00000001");
            cmd.texto(6, (i % 2) ? "55" : "01");
            std::snprintf(documento, sizeof documento, "%d", i);
            cmd.texto(7, documento);
            cmd.inteiro64(8, quantidade);
            cmd.inteiro64(9, 45000);
            cmd.inteiro64(10, 58990);
            cmd.inteiro64(11, 44000);
            cmd.texto(12, "1");
            cmd.texto(13, "UN");
            cmd.texto(14, "N");
            cmd.texto(15, "N");
            cmd.texto(16, "I");
            cmd.inteiro64(17, estoque);
            cmd.texto(18, "Produto");
            cmd.texto(19, "0123456789ABCDEF0123456789ABCDEF");
            cmd.executar(tra);
        }
        cmd.desfazer(tra);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PGravaMvGeralEspelhoApiDireta)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(kGravacoes)
    ->UseRealTime();

// A sale dated before the argument's count of later rows of its product grade (sales and a costed
// delivery every 20th row): every later row's balances move, so the write costs the reprocessing of
// all of them; the counts side by side show how it grows. What is timed is what the clerk waits for,
// the write and its commit. Between runs, untimed, the sale is taken out again (which reprocesses
// once more) and the grade read through, so the engine collects the old record versions there and
// each run starts from the same ledger. The rollback of such a write (the undo of every later row)
// is shown apart, as "desfazer_ms".
void BM_FGrava_MvGeralRetroativo(benchmark::State &state)
{
    BancoMvGeral banco;
    db::Conexao c;
    c.conectar(banco.parametros);
    c.executarDireto(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "EXECUTE PROCEDURE PGRAVA_MVGERAL('01', '000123', '0000', DATEADD(:I / 10 DAY TO DATE "
            "'2026-06-01'), "
            "'C', '00000001', IIF(MOD(:I, 20) = 0, '01', '55'), :I, IIF(MOD(:I, 20) = 0, 40, 1.25), "
            "4.5 + MOD(:I, 7) / 10.0, 5.899, 4.4, '1', 'UN', 'N', 'N', 'I'); I = I + 1; END END")
            .arg(state.range(0)));
    shell::MensageiroGravador mensagens;
    shell::MovimentoEstoque m;
    m.codEmpresa = QStringLiteral("01");
    m.codProd = QStringLiteral("000123");
    m.codGrade = QStringLiteral("0000");
    m.dtMovimento = QStringLiteral("15/05/2026");
    m.tipoAgente = QStringLiteral("C");
    m.codigoAgente = QStringLiteral("00000001");
    m.tipoMov = QStringLiteral("55");
    m.documento = QStringLiteral("RETRO");
    m.turno = QStringLiteral("1");
    m.unidadeSaida = QStringLiteral("UN");
    m.quantidade = Decimal::deEscalado(30000, 4);
    m.precoVenda = Decimal::deEscalado(58990, 4);
    const auto leGrade = [&c] {
        c.iniciarTransacao();
        c.preparar(QStringLiteral("SELECT COUNT(*), SUM(ESTOQANT) FROM MVGERAL WHERE CODEMPRESA = '01' "
                                  "AND CODPROD = '000123' AND CODGRADE = '0000'"))
            .executar();
        c.confirmarTransacao();
    };
    // A refusal ends the run with its reason.
    const auto grava = [&](const char *falha) {
        try {
            shell::FGrava_MvGeral(c, banco.sessao, m);
        } catch (const shell::ErroNegocio &) {
            state.SkipWithError(falha);
        }
    };
    double desfazer = 0;
    for (auto _ : state) {
        m.operacao = QStringLiteral("I");
        c.iniciarTransacao();
        grava("FGrava_MvGeral falhou");
        c.confirmarTransacao();
        state.PauseTiming();
        m.operacao = QStringLiteral("E");
        c.iniciarTransacao();
        grava("a exclusão da venda falhou");
        c.confirmarTransacao();
        leGrade();
        // The same write rolled back.
        m.operacao = QStringLiteral("I");
        c.iniciarTransacao();
        grava("FGrava_MvGeral falhou");
        const auto inicio = std::chrono::steady_clock::now();
        c.desfazerTransacao();
        desfazer +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        leGrade();
        state.ResumeTiming();
    }
    state.counters["linhas_depois"] = double(state.range(0));
    state.counters["linhas_por_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["desfazer_ms"] = desfazer / double(state.iterations());
}
BENCHMARK(BM_FGrava_MvGeralRetroativo)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(5000);

// A ledger of 1,000 products with 1,000 rows each, written once with the triggers switched off
// (the balances do not matter for the read), then the rows of one product in ledger order.
void BM_KardexUmProdutoEmUmMilhao(benchmark::State &state)
{
    QTemporaryDir pasta;
    db::Conexao::Parametros p;
    p.banco = pasta.path() + QStringLiteral("/kardex.fdb");
    db::Conexao::criarBanco(p);
    db::Conexao c;
    c.conectar(p);
    dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
    for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
        c.executarDireto(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    c.executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE P INTEGER = 0; DECLARE I INTEGER; BEGIN "
        "WHILE (P < 1000) DO BEGIN I = 0; "
        "WHILE (I < 1000) DO BEGIN "
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, "
        "DOCUMENTO, SEQUENCIA, QUANTIDADE, PRECOCUSTO, ESTOQANT, PRECMEDANT, PRECOMEDIO) VALUES ('01', "
        "LPAD(:P, 6, '0'), '0000', DATEADD(:I / 10 DAY TO DATE '2020-01-01'), 'C', '00000001', "
        "IIF(MOD(:I, 2) = 0, '01', '55'), :I, MOD(:I, 10) + 1, 1, 4.5, 0, 0, 0); "
        "I = I + 1; END P = P + 1; END END"));
    for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
        c.executarDireto(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
    c.executarDireto(QStringLiteral("SET STATISTICS INDEX MVGERAL_POSICAO"));
    db::Comando kardex = c.preparar(QStringLiteral(
        "SELECT DT_MOVIMENTO, SEQUENCIA, TIPOMOV, DOCUMENTO, QUANTIDADE, ESTOQANT, PRECOMEDIO FROM MVGERAL "
        "WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE "
        "ORDER BY CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA"));
    int linhas = 0;
    for (auto _ : state) {
        kardex.bind(u"PCODEMPRESA", QStringLiteral("01"))
            .bind(u"PCODPROD", QStringLiteral("000500"))
            .bind(u"PCODGRADE", QStringLiteral("0000"));
        linhas = kardex.executar().quantidade();
    }
    if (linhas != 1000)
        state.SkipWithError("o Kardex não trouxe as 1000 linhas do produto");
    state.counters["linhas"] = linhas;
}
BENCHMARK(BM_KardexUmProdutoEmUmMilhao)->Unit(benchmark::kMillisecond);

} // namespace
