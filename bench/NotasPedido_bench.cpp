// The invoices of a 200-item order written by the invoicing's writers: the serials reserved for the
// order moved, the items read and laid out on 3 invoices of 80 lines (20 of them with a serial line),
// each item's values, the headers and items with the discount spread and the integration rows, the
// transport row and the serial text in the items' descriptions; one transaction, rolled back, on the
// database generated once beside the benchmark (the stock, lot and receivable writers are not here).
#include "bench/BancoGerado.h"
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/ItensPedidoNota.h"
#include "billing/faturamento/LinhasNota.h"
#include "billing/faturamento/SeriesNota.h"
#include "billing/faturamento/TransporteNota.h"
#include "shell/estoque/MvGeral.h"

#include <benchmark/benchmark.h>

namespace {

using namespace faturamento;

const char *kGeraPedidoNotas =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
    "RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', '1'); "
    "WHILE (I <= 200) DO BEGIN "
    "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
    "PRECOUNIT, DESCONTOVLR, ALIQICM, BASEICM, ALIQIPI, CFOP, TOTALRATEADO, UNIDADESAIDA) VALUES ('01', "
    "'51', "
    "'00000001', '00000007', LPAD(:I, 6, '0'), '0000', MOD(:I, 7) + 1, 10.5, 0, 18, 100, 5, '5102', "
    "(MOD(:I, 7) + 1) * 10.5, 'UN'); "
    "IF (I <= 20) THEN "
    "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, ULTIMOMOV, "
    "TIPODOCRESERVA, DOCTORESERVA) VALUES ('SERIE' || :I, LPAD(:I, 6, '0'), '01', '01', 'NFE1', 'FORN', 1, "
    "'51', '00000001'); "
    "I = I + 1; END END";

db::Conexao::Parametros &banco()
{
    static db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("notas-pedido-200.fdb"), [](db::Conexao &c) {
            c.executarDireto(QString::fromLatin1(kGeraPedidoNotas));
        });
    return p;
}

shell::Sessao sessaoBancada()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.UsarIntegracao = true;
    return s;
}

// Everything the invoice loop writes for the order, in the caller's transaction; the invoices made.
int gravaNotasDoPedido(db::Conexao &c, const shell::Sessao &s)
{
    const QString empresa = s.CodEmpresaAtual, pedido = QStringLiteral("00000001");
    PBaixaSeriesReservadas(c, s, pedido, QStringLiteral("00000007"));
    const std::vector<ItemPedidoNota> itens = FItensPedidoNota(c, empresa, QStringLiteral("51"), pedido);
    const ContextoSeries cs{empresa, pedido, QStringLiteral("2"), false, true, true};
    std::vector<LinhasItemNota> linhas(itens.size());
    std::vector<QString> series(itens.size());
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const QString juntas = FRetSeries(c, cs, itens[i].codProd);
        series[i] = juntas.isEmpty() ? QString() : kPrefixoSeries + juntas;
        linhas[i].series = FLinhasSeries(series[i]);
    }
    const auto notas = FDistribuiItensNotas(linhas, 80, false);
    Decimal totalRateio;
    for (int i : notas.front())
        totalRateio +=
            shell::FValorItemIPI(itens[std::size_t(i)].quantidade, itens[std::size_t(i)].precoUnit,
                                 itens[std::size_t(i)].descontoVlr, Decimal(), itens[std::size_t(i)].aliqIpi);
    for (std::size_t k = 0; k < notas.size(); ++k) {
        const QString numNf = QStringLiteral("%1").arg(int(k) + 1, 8, 10, QLatin1Char('0'));
        ContextoItemNota ctx;
        ctx.codEmpresa = empresa;
        ctx.numNf = numNf;
        ctx.serie = QStringLiteral("U");
        ctx.primeiraNota = k == 0;
        ctx.totalRateio = totalRateio;
        ctx.descontoCabecalho = k == 0 ? Decimal(15) : Decimal();
        ctx.emiteNFe = true;
        TotaisItensNota t;
        std::vector<ItemNota> escritos;
        for (int i : notas[k])
            escritos.push_back(FCalculaItemNota(itens[std::size_t(i)], ctx, {}, t));
        CabecalhoNota cab;
        cab.codEmpresa = empresa;
        cab.numNf = numNf;
        cab.serie = ctx.serie;
        cab.codPedido = pedido;
        cab.dtEmissao = QDate(2026, 3, 10);
        cab.codCliente = QStringLiteral("00000007");
        cab.codOper = QStringLiteral("001");
        cab.descontoVlr = ctx.descontoCabecalho;
        cab.totalIcm = t.totalIcm;
        cab.baseIcm = t.baseIcm;
        cab.totalIpi = t.totalIpi;
        cab.baseIpi = t.baseIpi;
        TotalNotaArgs a;
        a.descontoVlr = ctx.descontoCabecalho;
        cab.totalNf = FTotalNota(t, a);
        PGravaNotaSaida(c, cab, escritos, s.UsarIntegracao);
        TransporteNota transporte;
        transporte.codTransp = QStringLiteral("0007");
        transporte.qtdVolumes = Decimal(k == 0 ? 12 : 0);
        PGravaTranspNF(c, empresa, numNf, ctx.serie, transporte);
        for (int i : notas[k])
            if (!series[std::size_t(i)].isEmpty())
                PGravaSeriesDescricao(c, empresa, QStringLiteral("51"), pedido, itens[std::size_t(i)].codProd,
                                      series[std::size_t(i)]);
    }
    return int(notas.size());
}

void BM_NotasPedido200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    const shell::Sessao s = sessaoBancada();
    for (auto _ : state) {
        db::Transacao t(c);
        const int notas = gravaNotasDoPedido(c, s);
        state.PauseTiming();
        t.desfazer();
        if (notas != 3)
            state.SkipWithError("o pedido não deu 3 notas");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NotasPedido200Itens)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
