// Database benchmarks: the schema from nothing, older databases upgraded, and ledger-shaped
// procedure calls through our layer against the same calls through the client library's own
// interface.
#include "ApiDireta.h"
#include "BancoGerado.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Conexao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include <cstring>

namespace {

constexpr int kChamadas = 10000;

const char *kTabela =
    "CREATE TABLE MOVBENCH (CODEMPRESA VARCHAR(2), CODPROD VARCHAR(6), CODGRADE VARCHAR(4), "
    "DT_MOVIMENTO DATE, TIPOAGENTE VARCHAR(1), CODIGOAGENTE VARCHAR(8), TIPOMOV VARCHAR(2), "
    "DOCUMENTO VARCHAR(12), QUANTIDADE NUMERIC(18,4), PRECOCUSTO NUMERIC(18,4), "
    "PRECOVENDA NUMERIC(18,4), PRECOENTRADA NUMERIC(18,4), TURNO VARCHAR(2), "
    "UNIDADESAIDA VARCHAR(6), CONVERTER VARCHAR(1), BAIXAROUTRO VARCHAR(1), OPERACAO VARCHAR(1))";

const char *kProcedimento =
    "CREATE PROCEDURE PBENCH_GRAVA (PCODEMPRESA VARCHAR(2), PCODPROD VARCHAR(6), PCODGRADE VARCHAR(4), "
    "PDT_MOVIMENTO DATE, PTIPOAGENTE VARCHAR(1), PCODIGOAGENTE VARCHAR(8), PTIPOMOV VARCHAR(2), "
    "PDOCUMENTO VARCHAR(12), PQUANTIDADE NUMERIC(18,4), PPRECOCUSTO NUMERIC(18,4), PPRECOVENDA "
    "NUMERIC(18,4), "
    "PPRECOENTRADA NUMERIC(18,4), PTURNO VARCHAR(2), PUNIDADESAIDA VARCHAR(6), PCONVERTER VARCHAR(1), "
    "PBAIXAR VARCHAR(1), POPERACAO VARCHAR(1)) AS BEGIN "
    "INSERT INTO MOVBENCH VALUES (:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, :PTIPOAGENTE, "
    ":PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, :PPRECOVENDA, :PPRECOENTRADA, "
    ":PTURNO, "
    ":PUNIDADESAIDA, :PCONVERTER, :PBAIXAR, :POPERACAO); END";

struct BancoBench
{
    QTemporaryDir pasta;
    db::Conexao::Parametros parametros;
    BancoBench()
    {
        parametros.banco = pasta.path() + QStringLiteral("/bench.fdb");
        db::Conexao::criarBanco(parametros);
        db::Conexao c;
        c.conectar(parametros);
        c.executarDireto(QString::fromLatin1(kTabela));
        c.executarDireto(QString::fromLatin1(kProcedimento));
    }
};

BancoBench &banco()
{
    static BancoBench b;
    return b;
}

// The first start's schema from nothing (through the server in the bench's second pass); the
// counters give the steps' count, each area's time and the goal every test that makes a database
// relies on.
void BM_CriaEsquemaCompleto(benchmark::State &state)
{
    std::map<QString, qint64> msPorArea;
    qsizetype passos = 0;
    for (auto _ : state) {
        QTemporaryDir pasta;
        const db::Conexao::Parametros p =
            bancada::FParametrosBancada(pasta.path() + QStringLiteral("/esquema.fdb"));
        db::Conexao::criarBanco(p);
        db::Conexao c;
        c.conectar(p);
        dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
        const auto r = a.executar();
        if (!r.ok())
            state.SkipWithError("falha num passo de atualização");
        passos = r.executados.size();
        for (const auto &[area, ms] : r.msPorArea)
            msPorArea[area] += ms;
    }
    state.counters["passos"] = double(passos);
    state.counters["meta_ms"] = 30000;
    for (const auto &[area, ms] : msPorArea)
        state.counters["ms_" + area.toStdString()] = double(ms) / double(state.iterations());
}
BENCHMARK(BM_CriaEsquemaCompleto)->Unit(benchmark::kMillisecond)->Iterations(3);

// The older databases an upgrade starts from, made once (outside the timing) under `pasta`:
// 0, the backup of an earlier version kept with the schema tests, restored; 1, a database built by
// the steps up to the first area's last one.
QString bancoAnterior(const QString &pasta, int qual)
{
    const QString arquivo = pasta + QStringLiteral("/anterior%1.fdb").arg(qual);
    if (QFile::exists(arquivo))
        return arquivo;
    db::Conexao::Parametros p;
    p.banco = arquivo;
    p.escritaForcada = false;
    if (qual == 0) {
        const QString copia = pasta + QStringLiteral("/anterior.fbk");
        QProcess gzip;
        gzip.setStandardOutputFile(copia);
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(BANCADA_BANCO_ANTERIOR)});
        if (!gzip.waitForFinished(60000) || gzip.exitCode() != 0)
            return {};
        db::Conexao::restaurarBanco(copia, p);
        return arquivo;
    }
    db::Conexao::criarBanco(p);
    db::Conexao c;
    c.conectar(p);
    std::vector<dbupdate::Passo> passos;
    for (const dbupdate::Passo &passo : dbupdate::passosDoSistema()) {
        passos.push_back(passo);
        if (passo.nome == QLatin1String("Inicio_Impressao"))
            break;
    }
    return dbupdate::AtualizadorBanco(c, passos).executar().ok() ? arquivo : QString();
}

// An older database brought up to the current steps: each iteration times the run on a fresh copy
// (through the server in the bench's second pass); the counters give the steps it ran.
void BM_AtualizaBancoAnterior(benchmark::State &state)
{
    static QTemporaryDir pasta;
    // The server's own user reaches the copies through it.
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup);
    const QString modelo = bancoAnterior(pasta.path(), int(state.range(0)));
    if (modelo.isEmpty()) {
        state.SkipWithError("banco anterior não foi feito");
        return;
    }
    qsizetype passos = 0;
    for (auto _ : state) {
        QTemporaryDir copia(pasta.path() + QStringLiteral("/copia-XXXXXX"));
        const QString arquivo = copia.path() + QStringLiteral("/banco.fdb");
        QFile::copy(modelo, arquivo);
        const db::Conexao::Parametros p = bancada::FParametrosBancada(arquivo);
        QElapsedTimer relogio;
        relogio.start();
        db::Conexao c;
        c.conectar(p);
        const auto r = dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
        c.desconectar();
        state.SetIterationTime(double(relogio.nsecsElapsed()) / 1e9);
        if (!r.ok())
            state.SkipWithError("falha num passo de atualização");
        passos = r.executados.size();
    }
    state.counters["passos"] = double(passos);
}
BENCHMARK(BM_AtualizaBancoAnterior)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

void BM_ProcedimentoNossaCamada(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco().parametros);
    db::Comando cmd = c.preparar(QStringLiteral(
        "EXECUTE PROCEDURE PBENCH_GRAVA(:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, :PTIPOAGENTE, "
        ":PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, :PPRECOVENDA, :PPRECOENTRADA, "
        ":PTURNO, :PUNIDADESAIDA, :PCONVERTER, :PBAIXAR, :POPERACAO)"));
    const QDate hoje(2026, 12, 27);
    for (auto _ : state) {
        db::Transacao tx(c);
        for (int i = 0; i < kChamadas; ++i) {
            cmd.bind(u"PCODEMPRESA", QStringLiteral("01"))
                .bind(u"PCODPROD", QStringLiteral("000123"))
                .bind(u"PCODGRADE", QStringLiteral("0000"))
                .bind(u"PDT_MOVIMENTO", hoje)
                .bind(u"PTIPOAGENTE", QStringLiteral("C"))
                .bind(u"PCODIGOAGENTE", QStringLiteral("00000001"))
                .bind(u"PTIPOMOV", QStringLiteral("55"))
                .bind(u"PDOCUMENTO", QString::number(i))
                .bind(u"PQUANTIDADE", Decimal::deEscalado(12500 + i, 4))
                .bind(u"PPRECOCUSTO", Decimal::deEscalado(45000, 4))
                .bind(u"PPRECOVENDA", Decimal::deEscalado(58990, 4))
                .bind(u"PPRECOENTRADA", Decimal::deEscalado(44000, 4))
                .bind(u"PTURNO", QStringLiteral("01"))
                .bind(u"PUNIDADESAIDA", QStringLiteral("LT"))
                .bind(u"PCONVERTER", QStringLiteral("N"))
                .bind(u"PBAIXAR", QStringLiteral("N"))
                .bind(u"POPERACAO", QStringLiteral("I"));
            cmd.executar();
        }
        tx.desfazer();
    }
    state.SetItemsProcessed(state.iterations() * kChamadas);
}
BENCHMARK(BM_ProcedimentoNossaCamada)->Unit(benchmark::kMillisecond);

void BM_ProcedimentoApiDireta(benchmark::State &state)
{
    ComandoApiDireta cmd(banco().parametros.banco.toUtf8(),
                         "EXECUTE PROCEDURE PBENCH_GRAVA(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    char documento[16];
    for (auto _ : state) {
        Firebird::ITransaction *tra = cmd.iniciar();
        for (int i = 0; i < kChamadas; ++i) {
            cmd.texto(0, "01");
            cmd.texto(1, "000123");
            cmd.texto(2, "0000");
            cmd.data(3, 2026, 12, 27);
            cmd.texto(4, "C");
            cmd.texto(5, "00000001");
            cmd.texto(6, "55");
            std::snprintf(documento, sizeof documento, "%d", i);
            cmd.texto(7, documento);
            cmd.inteiro64(8, 12500 + i);
            cmd.inteiro64(9, 45000);
            cmd.inteiro64(10, 58990);
            cmd.inteiro64(11, 44000);
            cmd.texto(12, "01");
            cmd.texto(13, "LT");
            cmd.texto(14, "N");
            cmd.texto(15, "N");
            cmd.texto(16, "I");
            cmd.executar(tra);
        }
        cmd.desfazer(tra);
    }
    state.SetItemsProcessed(state.iterations() * kChamadas);
}
BENCHMARK(BM_ProcedimentoApiDireta)->Unit(benchmark::kMillisecond);

} // namespace
