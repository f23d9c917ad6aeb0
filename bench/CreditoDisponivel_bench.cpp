// The free credit every sale on credit asks (PCREDITODISPONIVEL) for one client among a million
// receivable titles and a hundred thousand cheques. The database is generated once and kept
// beside the benchmark program; later runs only bring its schema up to date.
#include "bench/BancoGerado.h"
#include "dbupdate/AtualizadorBanco.h"
#include "shell/db/Conexao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// 100,000 clients with ten titles each over two branches (one in four paid), one cheque each.
const char *kGeraTitulos =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < 100000) DO BEGIN "
    "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES (LPAD(:I, 8, '0'), 'CLIENTE ' || :I, "
    "5000); "
    "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE, LANCADO) "
    "VALUES (IIF(MOD(:I, 2) = 0, '01', '02'), '001', '1', '1', :I, LPAD(:I, 8, '0'), 100, "
    "IIF(MOD(:I, 3) = 0, 'S', 'N')); I = I + 1; END "
    "I = 0; WHILE (I < 1000000) DO BEGIN "
    "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, VALORDOCTO, VALORPAGO, "
    "VALORDESC, VALORDEVOL) VALUES (IIF(MOD(:I, 2) = 0, '01', '02'), LPAD(MOD(:I, 100000), 8, '0'), 'DP', "
    ":I, "
    "IIF(MOD(:I, 4) = 0, '2', '1'), 300, 50, 0, 0); I = I + 1; END END";

db::Conexao &conexao()
{
    static db::Conexao c;
    if (c.conectado())
        return c;
    c.conectar(bancada::FBancoGerado(QStringLiteral("credito-1m.fdb"), [](db::Conexao &g) {
        g.executarDireto(QString::fromLatin1(kGeraTitulos));
    }));
    return c;
}

void creditoDisponivel(benchmark::State &state, const char *todasFiliais)
{
    db::Conexao &c = conexao();
    if (c.executar(QStringLiteral("UPDATE PARAREC SET FINANCCLIENTETODASFILIAIS = :P"),
                   {{QStringLiteral("P"), QString::fromLatin1(todasFiliais)}}) == 0)
        c.executar(QStringLiteral("INSERT INTO PARAREC (FINANCCLIENTETODASFILIAIS) VALUES (:P)"),
                   {{QStringLiteral("P"), QString::fromLatin1(todasFiliais)}});
    db::Comando cmd =
        c.preparar(QStringLiteral("SELECT PLIMITE, PCREDITO, PDEBITO FROM PCREDITODISPONIVEL(:PE, :PC)"));
    int i = 0;
    for (auto _ : state) {
        // A different client each time, so no call is served by the previous one's pages alone.
        cmd.bind(u"PE", QStringLiteral("01"))
            .bind(u"PC", QStringLiteral("%1").arg(i++ % 100000, 8, 10, QLatin1Char('0')));
        const db::Resultado r = cmd.executar();
        benchmark::DoNotOptimize(r.quantidade());
    }
    state.SetLabel("meta < 20 ms");
}

void BM_CreditoDisponivelFilial(benchmark::State &s)
{
    creditoDisponivel(s, "N");
}
void BM_CreditoDisponivelTodasFiliais(benchmark::State &s)
{
    creditoDisponivel(s, "S");
}

} // namespace

BENCHMARK(BM_CreditoDisponivelFilial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreditoDisponivelTodasFiliais)->Unit(benchmark::kMillisecond);
