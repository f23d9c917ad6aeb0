// The analytic cash flow of a busy month: 50,000 open titles (30,000 to receive, one in ten in a
// foreign currency, and 20,000 to pay) and 10,000 pre-dated cheques (6,000 received, 4,000 issued) over
// two branches, gathered with every balance and printed with its cheques into the previewing text
// engine; goal under 5 s (`./run.sh bench` prints it beside that goal).
#include "bench/BancoGerado.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/PrintFast.h"
#include "reports/financial/FluxoAnalitico.h"
#include "shell/nucleo/Sessao.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const char *kGeraFluxo =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL) VALUES ('01', 'CENTRAL', 'POSTO "
    "01') "
    "MATCHING (CODEMPRESA); "
    "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL) VALUES ('02', 'RODOVIA', 'POSTO "
    "02') "
    "MATCHING (CODEMPRESA); "
    "UPDATE OR INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('001', 'S') MATCHING (CODCART); "
    "UPDATE OR INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M') MATCHING "
    "(CODMOEDA); "
    "WHILE (I < 31) DO BEGIN "
    "INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', DATEADD(:I DAY TO DATE "
    "'2026-03-01'), 5 + :I / 100.0); I = I + 1; END "
    "I = 0; WHILE (I < 5000) DO BEGIN "
    "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (LPAD(:I, 8, '0'), 'CLIENTE ' || :I); I = I + 1; END "
    "I = 0; WHILE (I < 500) DO BEGIN "
    "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (LPAD(:I, 6, '0'), 'FORNECEDOR ' || :I); I = I + 1; END "
    "I = 0; WHILE (I < 30000) DO BEGIN "
    "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, VALORDOCTO, "
    "VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART, OBSERVACAO) VALUES (IIF(MOD(:I, 2) = 0, '01', "
    "'02'), LPAD(MOD(:I, 5000), 8, '0'), 'DP', :I, DATEADD(MOD(:I, 31) DAY TO DATE '2026-03-01'), "
    "IIF(MOD(:I, 10) = 0, '02', '01'), 300 + MOD(:I, 97), 0, IIF(MOD(:I, 3) = 0, 50, 0), 0, "
    "IIF(MOD(:I, 3) = 0, '3', '1'), '001', 'PARCELA ' || MOD(:I, 12)); I = I + 1; END "
    "I = 0; WHILE (I < 20000) DO BEGIN "
    "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CODMOEDA, VALORDOCTO, "
    "VALORDESC, VALORPAGO, SITUACAO, HISTORICO) VALUES (IIF(MOD(:I, 2) = 0, '01', '02'), 'NF', :I, "
    "LPAD(MOD(:I, 500), 6, '0'), DATEADD(MOD(:I, 31) DAY TO DATE '2026-03-01'), '01', 800 + MOD(:I, 89), "
    "0, 0, '1', 'COMPRA ' || :I); I = I + 1; END "
    "I = 0; WHILE (I < 6000) DO BEGIN "
    "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, DT_ENTRADA, "
    "VLRCHEQUE, LANCADO) VALUES (IIF(MOD(:I, 2) = 0, '01', '02'), '0001', '00010', '1234', LPAD(:I, 6, "
    "'0'), LPAD(MOD(:I, 5000), 8, '0'), DATEADD(MOD(:I, 31) DAY TO DATE '2026-03-01'), 150, 'N'); "
    "I = I + 1; END "
    "I = 0; WHILE (I < 4000) DO BEGIN "
    "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODFORNEC, DT_ENTRADA, "
    "VLRCHEQUE, LANCADO) VALUES (IIF(MOD(:I, 4) = 0, 'ZZ', '01'), '0341', '00123', '555', LPAD(:I, 6, "
    "'0'), LPAD(MOD(:I, 500), 6, '0'), DATEADD(MOD(:I, 31) DAY TO DATE '2026-03-01'), 400, 'N'); "
    "I = I + 1; END "
    "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('01', '0341', '00123', '555'); "
    "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('ZZ', '0001', '00001', '777'); "
    "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV) VALUES "
    "('01', '0341', '00123', '555', '2026-02-27', '1', 'C', 90000); "
    "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-02-27', 2500); "
    "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('02', '2026-02-27', 1500); "
    "END";

db::Conexao::Parametros banco()
{
    static const db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("fluxo-caixa-50mil.fdb"),
                              [](db::Conexao &g) { g.executarDireto(QString::fromLatin1(kGeraFluxo)); });
    return p;
}

// The previewing text engine as the report's page, without the stored printer settings.
class PaginaPrevia : public relatorios::Pagina
{
public:
    explicit PaginaPrevia(const shell::Sessao &s) : m_sessao(s) { pf.Preview = true; }
    bool inicia(const relatorios::Cabecalho &c) override
    {
        impressao::PCabecalhoLista(pf, c.largura, c.titulo1, m_sessao.NomeFilialAtual, m_sessao.TituloSistema,
                                   m_colunas);
        return pf.FIniciaImpressao();
    }
    void escreve(const QString &texto, int coluna, bool fimLinha) override
    {
        pf.PEscreve(texto, coluna, fimLinha);
    }
    void finaliza() override
    {
        pf.PNovaPagina();
        pf.PFinaliza();
    }
    impressao::TPrintFast pf;

private:
    shell::Sessao m_sessao;
};

void BM_FluxoAnaliticoCinquentaMil(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    shell::Sessao sessao;
    sessao.NomeFilialAtual = QStringLiteral("POSTO CENTRAL");
    sessao.TituloSistema = QStringLiteral("SISTEMA DO POSTO");
    sessao.DataMovAtual = QStringLiteral("28/02/2026");
    relatorios::FiltrosFluxoAnalitico f;
    f.dataIni = QDate(2026, 3, 1);
    f.dataFim = QDate(2026, 3, 31);
    f.saldoAnterior = true;
    f.visualizarCheques = true;
    relatorios::PCompletaFiliais(c, f.empresaIni, f.empresaFim);
    std::size_t linhas = 0;
    qsizetype impressas = 0;
    double coleta = 0, impressao = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const auto rows = relatorios::PMontaFluxoCaixa(c, sessao, f, {});
        const auto saldos = relatorios::FSaldosFluxo(c, sessao, f, {});
        coleta = double(t.nsecsElapsed()) / 1e6;
        if (!rows || !saldos) {
            state.SkipWithError("a coleta não terminou");
            break;
        }
        t.restart();
        PaginaPrevia p(sessao);
        if (relatorios::PImprimeFluxoAnalitico(*rows, f, *saldos, p, {}) != relatorios::Desfecho::Impresso) {
            state.SkipWithError("a impressão não terminou");
            break;
        }
        impressao = double(t.nsecsElapsed()) / 1e6;
        linhas = rows->size();
        impressas = p.pf.textoPreview().size();
    }
    if (linhas != 60000)
        state.SkipWithError("a coleta não trouxe os 50.000 títulos e 10.000 cheques");
    state.counters["linhas"] = double(linhas);
    state.counters["linhas_impressas"] = double(impressas);
    state.counters["coleta_ms"] = coleta;
    state.counters["impressao_ms"] = impressao;
    state.counters["total_ms"] = coleta + impressao;
    state.counters["meta_ms"] = 5000;
    state.SetLabel("meta < 5 s");
}

} // namespace

BENCHMARK(BM_FluxoAnaliticoCinquentaMil)->Unit(benchmark::kMillisecond)->Iterations(3);
