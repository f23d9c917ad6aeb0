// The stock-ledger writer against the bare procedure, fairly: both sides on equal fresh copies of
// one database, taking turns (A B A B ...) so that what the machine does meanwhile falls on both.
// Committed transactions of 1 and 10 writes, as the program makes them; and a backdated sale with
// up to 20,000 later rows of its grade, which the procedure reprocesses. Each figure is the median
// of its side's turns; "razao" is ours over the bare one. Through the server with
// CORVANE_BENCH_PELO_SERVIDOR, as a workstation writes.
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

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One database made once (the steps, a product, and what `prepara` adds), copied file for file
// for each side while nothing is attached to it.
struct CopiasIguais
{
    QTemporaryDir pasta;
    db::Conexao::Parametros a, b;
    explicit CopiasIguais(const std::function<void(db::Conexao &)> &prepara)
    {
        const QString modelo = pasta.filePath(QStringLiteral("modelo.fdb"));
        db::Conexao::Parametros p;
        p.banco = modelo;
        p.escritaForcada = false;
        db::Conexao::criarBanco(p);
        {
            db::Conexao c;
            c.conectar(p);
            dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
            c.executarDireto(QStringLiteral(
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000123', 'Produto', 'UN')"));
            c.executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                            "VALUES ('000123', '01', '0000', 0)"));
            if (prepara)
                prepara(c);
        }
        const auto copia = [&](const char *nome) {
            const QString arquivo = pasta.filePath(QString::fromLatin1(nome));
            QFile::copy(modelo, arquivo);
            return bancada::FParametrosBancada(arquivo);
        };
        a = copia("a.fdb");
        b = copia("b.fdb");
    }
};

shell::MovimentoEstoque movimento()
{
    return bancada::movimentoBancada();
}

const char *const kProcedimento =
    "EXECUTE PROCEDURE PGRAVA_MVGERAL(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The bare call of the same row; `quantidade` in ten-thousandths.
void ligaDireto(ComandoApiDireta &cmd, const QDate &data, const char *tipoMov, const char *documento,
                ISC_INT64 quantidade)
{
    cmd.texto(0, "01");
    cmd.texto(1, "000123");
    cmd.texto(2, "0000");
    cmd.data(3, unsigned(data.year()), unsigned(data.month()), unsigned(data.day()));
    cmd.texto(4, "C");
    cmd.texto(5, "00000001");
    cmd.texto(6, tipoMov);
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
}

// The medians of each side and, as the figure, the median of the pairs' ratios (each pair run
// one after the other, so a slower spell of the machine weighs on both of its sides), with the
// least and the greatest of them.
void publica(benchmark::State &state, const std::vector<double> &nossa, const std::vector<double> &direta)
{
    const double n = mediana(nossa), d = mediana(direta);
    state.counters["nossa_ms"] = n;
    state.counters["direta_ms"] = d;
    state.counters["razao_medianas"] = d > 0 ? n / d : 0;
    std::vector<double> razoes;
    for (std::size_t i = 0; i < nossa.size() && i < direta.size(); ++i)
        if (direta[i] > 0)
            razoes.push_back(nossa[i] / direta[i]);
    state.counters["razao"] = mediana(razoes);
    if (!razoes.empty()) {
        state.counters["razao_min"] = *std::min_element(razoes.begin(), razoes.end());
        state.counters["razao_max"] = *std::max_element(razoes.begin(), razoes.end());
    }
}

// range(0) writes per committed transaction; each turn runs kTransacoes of them on its side.
void BM_RazaoPareado(benchmark::State &state)
{
    constexpr int kTransacoes = 100, kTurnos = 5;
    const int escritas = int(state.range(0));
    CopiasIguais copias({});
    db::Conexao c;
    c.conectar(copias.a);
    shell::Sessao sessao;
    sessao.DataMovAtual = QStringLiteral("27/12/2026");
    shell::MensageiroGravador mensagens;
    shell::MovimentoEstoque m = movimento();
    ComandoApiDireta cmd(copias.b.banco.toUtf8(), kProcedimento, copias.b.senha.toUtf8());
    std::vector<double> nossa, direta;
    int documento = 0;
    char texto[16];
    for (auto _ : state) {
        for (int turno = 0; turno < kTurnos; ++turno) {
            auto inicio = Relogio::now();
            for (int t = 0; t < kTransacoes; ++t) {
                c.iniciarTransacao();
                try {
                    for (int i = 0; i < escritas; ++i) {
                        m.tipoMov = (i % 2) ? QStringLiteral("55") : QStringLiteral("01");
                        m.documento = QString::number(++documento);
                        m.quantidade = Decimal::deEscalado(12500 + documento % 100, 4);
                        shell::FGrava_MvGeral(c, sessao, m);
                    }
                } catch (const shell::ErroNegocio &) {
                    state.SkipWithError("FGrava_MvGeral falhou");
                }
                c.confirmarTransacao();
            }
            nossa.push_back(std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() /
                            kTransacoes);
            inicio = Relogio::now();
            for (int t = 0; t < kTransacoes; ++t) {
                Firebird::ITransaction *tra = cmd.iniciar();
                for (int i = 0; i < escritas; ++i) {
                    ++documento;
                    std::snprintf(texto, sizeof texto, "%d", documento);
                    ligaDireto(cmd, QDate(2026, 12, 27), (i % 2) ? "55" : "01", texto,
                               12500 + documento % 100);
                    cmd.executar(tra);
                }
                cmd.confirmar(tra);
            }
            direta.push_back(std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count() /
                             kTransacoes);
        }
    }
    publica(state, nossa, direta);
    state.SetLabel(
        QStringLiteral("ms por transação de %1 gravação(ões), nossa / direta").arg(escritas).toStdString());
}
BENCHMARK(BM_RazaoPareado)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0) later rows of the grade: a sale dated before them, committed, on each side in turn;
// between turns, untimed, each side takes its sale out again (our writer, the same on both) and
// reads the grade through, so every turn starts from the same ledger.
void BM_RetroativoPareado(benchmark::State &state)
{
    const int depois = int(state.range(0));
    // Enough pairs for their median to settle: three gave figures that disagreed run to run.
    const int turnos = depois >= 20000 ? 9 : 15;
    CopiasIguais copias([depois](db::Conexao &c) {
        c.executarDireto(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                "EXECUTE PROCEDURE PGRAVA_MVGERAL('01', '000123', '0000', DATEADD(:I / 10 DAY TO DATE "
                "'2026-06-01'), 'C', '00000001', IIF(MOD(:I, 20) = 0, '01', '55'), :I, IIF(MOD(:I, 20) = 0, "
                "40, 1.25), 4.5 + MOD(:I, 7) / 10.0, 5.899, 4.4, '1', 'UN', 'N', 'N', 'I'); I = I + 1; END "
                "END")
                .arg(depois));
    });
    db::Conexao ca, cb;
    ca.conectar(copias.a);
    cb.conectar(copias.b);
    shell::Sessao sessao;
    sessao.DataMovAtual = QStringLiteral("27/12/2026");
    shell::MensageiroGravador mensagens;
    shell::MovimentoEstoque m = movimento();
    m.dtMovimento = QStringLiteral("15/05/2026");
    m.tipoMov = QStringLiteral("55");
    m.documento = QStringLiteral("RETRO");
    m.quantidade = Decimal::deEscalado(30000, 4);
    ComandoApiDireta cmd(copias.b.banco.toUtf8(), kProcedimento, copias.b.senha.toUtf8());
    const auto grava = [&](db::Conexao &c, const char *operacao) {
        m.operacao = QString::fromLatin1(operacao);
        c.iniciarTransacao();
        try {
            shell::FGrava_MvGeral(c, sessao, m);
        } catch (const shell::ErroNegocio &) {
            state.SkipWithError("FGrava_MvGeral falhou");
        }
        c.confirmarTransacao();
    };
    const auto leGrade = [](db::Conexao &c) {
        c.iniciarTransacao();
        c.preparar(QStringLiteral("SELECT COUNT(*), SUM(ESTOQANT) FROM MVGERAL WHERE CODEMPRESA = '01' "
                                  "AND CODPROD = '000123' AND CODGRADE = '0000'"))
            .executar();
        c.confirmarTransacao();
    };
    std::vector<double> nossa, direta;
    for (auto _ : state) {
        for (int turno = 0; turno < turnos; ++turno) {
            auto inicio = Relogio::now();
            grava(ca, "I");
            nossa.push_back(std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count());
            grava(ca, "E");
            leGrade(ca);
            inicio = Relogio::now();
            Firebird::ITransaction *tra = cmd.iniciar();
            ligaDireto(cmd, QDate(2026, 5, 15), "55", "RETRO", 30000);
            cmd.executar(tra);
            cmd.confirmar(tra);
            direta.push_back(std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count());
            grava(cb, "E");
            leGrade(cb);
        }
    }
    publica(state, nossa, direta);
    state.SetLabel(
        QStringLiteral("venda retroativa antes de %1 linhas, nossa / direta").arg(depois).toStdString());
}
BENCHMARK(BM_RetroativoPareado)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
