// The product movement history and its report at station scale: one fuel with 30,000 ledger
// rows over a year among 1,000,000 rows of 500 products in two branches, every row with a named
// client or supplier.
#include "ApiDireta.h"
#include "BancoGerado.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/Sessao.h"
#include "stock/Kardex.h"
#include "stock/RelKardex.h"

#include <benchmark/benchmark.h>

namespace {

void geraLedger(db::Conexao &c)
{
    c.executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "WHILE (I < 500) DO BEGIN "
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES (LPAD(:I + 1, 6, '0'), 'PRODUTO ' || LPAD(:I "
        "+ 1, 6, "
        "'0'), 0); I = I + 1; END "
        "I = 0; WHILE (I < 2000) DO BEGIN "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (LPAD(:I + 1, 8, '0'), 'CLIENTE FROTA ' || :I); "
        "I = I + 1; END "
        "I = 0; WHILE (I < 20) DO BEGIN "
        "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (LPAD(:I + 1, 6, '0'), 'DISTRIBUIDORA ' || :I); "
        "I = I + 1; END END"));
    c.executar(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = 'GASOLINA COMUM' WHERE CODPROD = '000001'"));
    // The balances do not matter for the reads: the triggers stay off while the rows go in.
    for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
        c.executarDireto(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    // The fuel: 30,000 rows in 2026 in branch 01, a delivery every 100th row, else a sale.
    c.executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 30000) DO BEGIN "
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, "
        "DOCUMENTO, SEQUENCIA, QUANTIDADE, PRECOCUSTO, ESTOQANT, PRECMEDANT, PRECOMEDIO) VALUES ('01', "
        "'000001', "
        "'0000', DATEADD(:I * 365 / 30000 DAY TO DATE '2026-01-01'), IIF(MOD(:I, 100) = 0, 'F', 'C'), "
        "IIF(MOD(:I, 100) = 0, LPAD(MOD(:I, 20) + 1, 6, '0'), LPAD(MOD(:I, 2000) + 1, 8, '0')), "
        "IIF(MOD(:I, 100) = 0, '01', '55'), LPAD(:I, 8, '0'), MOD(:I, 82) + 1, IIF(MOD(:I, 100) = 0, 5000, "
        "40), "
        "5.1, 10000, 5.2, 5.2); I = I + 1; END END"));
    // The rest: 970,000 rows of the other products, both branches, 2025 and 2026.
    c.executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE P INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (P < 500) DO BEGIN I = 0; "
        "WHILE (I < 1944) DO BEGIN "
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, "
        "DOCUMENTO, SEQUENCIA, QUANTIDADE, PRECOCUSTO, ESTOQANT, PRECMEDANT, PRECOMEDIO) VALUES "
        "(IIF(MOD(:I, 2) = 0, '01', '02'), LPAD(:P + 1, 6, '0'), '0000', DATEADD(:I * 730 / 1944 DAY TO DATE "
        "'2025-01-01'), 'C', LPAD(MOD(:I, 2000) + 1, 8, '0'), IIF(MOD(:I, 10) = 0, '01', '55'), LPAD(:I, 8, "
        "'0'), "
        "1, 2, 3.5, 100, 3.5, 3.5); I = I + 1; END P = P + 1; END END"));
    c.executarDireto(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1444) DO BEGIN "
                                    "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, "
                                    "TIPOAGENTE, CODIGOAGENTE, TIPOMOV, "
                                    "DOCUMENTO, SEQUENCIA, QUANTIDADE, PRECOCUSTO, ESTOQANT, PRECMEDANT, "
                                    "PRECOMEDIO) VALUES ('02', '000001', "
                                    "'0000', DATEADD(:I / 4 DAY TO DATE '2026-01-01'), 'C', '00000001', "
                                    "'55', LPAD(:I, 8, '0'), MOD(:I, 4) + 1, "
                                    "10, 5.1, 1000, 5.2, 5.2); I = I + 1; END END"));
    for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
        c.executarDireto(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
    const db::Resultado indices = c.consultar(QStringLiteral(
        "SELECT TRIM(RDB$INDEX_NAME) AS NOME FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'MVGERAL'"));
    for (const db::Linha &i : indices)
        c.executarDireto(QStringLiteral("SET STATISTICS INDEX %1").arg(i.texto(u"NOME")));
}

db::Conexao::Parametros banco()
{
    static const db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("kardex_combustivel.fdb"), geraLedger);
    return p;
}

void BM_KardexCombustivelAno(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    estoque::ModeloKardex k(c, false);
    std::size_t linhas = 0;
    for (auto _ : state) {
        k.FLocalizaMvGeral(QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0000"),
                           QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026"));
        linhas = k.linhas().size();
    }
    if (linhas != 30000 || !k.linhas().back().agente.contains(QLatin1String("CLIENTE FROTA")))
        state.SkipWithError("o Kardex não trouxe as 30000 linhas do combustível com os agentes");
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_KardexCombustivelAno)->Unit(benchmark::kMillisecond);

void BM_RelKardexCombustivelAno(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    estoque::FiltroRelKardex f;
    f.codEmpresa = QStringLiteral("01");
    f.codProdInic = f.codProdFim = QStringLiteral("000001");
    f.dataIni = QStringLiteral("01/01/2026");
    f.dataFim = QStringLiteral("31/12/2026");
    for (const QString &t : estoque::FItensTipoMovRelKardex())
        f.tipos << t.left(2);
    qsizetype linhas = 0;
    for (auto _ : state) {
        impressao::TPrintFast pf;
        pf.Preview = true;
        estoque::PPreparaRelKardex(pf, shell::Sessao{}, f, false);
        if (!pf.FIniciaImpressao()) {
            state.SkipWithError("a impressão não começou");
            break;
        }
        estoque::PEscreveRelKardex(c, shell::Sessao{}, pf, f, false);
        pf.PFinaliza();
        linhas = pf.textoPreview().size();
    }
    if (linhas < 30000)
        state.SkipWithError("o relatório não trouxe as linhas do combustível");
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_RelKardexCombustivelAno)->Unit(benchmark::kMillisecond);

// The anchor: the Kardex's ledger statement bare through the client library, every row fetched.
void BM_KardexCombustivelAnoApiDireta(benchmark::State &state)
{
    const db::Conexao::Parametros p = banco();
    const TextoPosicional t = semNomes(estoque::FSqlKardex(false));
    ComandoApiDireta cmd(p.banco.toUtf8(), t.sql.constData(), p.senha.toUtf8());
    cmd.texto(t.nomes, "PCODEMPRESA", "01");
    cmd.texto(t.nomes, "PCODPROD", "000001");
    cmd.texto(t.nomes, "PCODGRADE", "0000");
    cmd.data(t.nomes, "PDATAINI", QDate(2026, 1, 1));
    cmd.data(t.nomes, "PDATAFIM", QDate(2026, 12, 31));
    int linhas = 0;
    for (auto _ : state) {
        Firebird::ITransaction *tra = cmd.iniciar();
        linhas = cmd.consultar(tra);
        cmd.confirmar(tra);
    }
    if (linhas != 30000)
        state.SkipWithError("o comando não trouxe as 30000 linhas do combustível");
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_KardexCombustivelAnoApiDireta)->Unit(benchmark::kMillisecond);

} // namespace
