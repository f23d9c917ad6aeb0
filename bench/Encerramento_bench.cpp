// The sale the cashier feels: a 50-item counter sale keyed through the grid rules (each scan
// resolved with its price, each line's stock checked, the whole order checked as F12 checks it) and
// closed in cash with change, from the first scan to the commit of the closing (order, stock,
// closing record, cash entry, integration and delivery log rows). Goal: under 200 ms, on the
// embedded database and, in the second pass, through the server on loopback. Cheques and
// receivables are not written by the closing yet.
#include "bench/VendaBalcao.h"
#include "pdv/closing/ClosingService.h"
#include "pdv/tests/support/VendaDigitada.h"

#include <benchmark/benchmark.h>

namespace {

db::Conexao &conexao()
{
    static const db::Conexao::Parametros banco =
        bancada::FBancoGerado(QStringLiteral("encerramento-pdv.fdb"), [](db::Conexao &c) {
            bancada::preparaBalcao(c);
            c.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, "
                                      "GERAREC, INTCXA) VALUES ('001', 'VENDA', '2', 'S', 'S', 'N', '2')"));
            c.executar(
                QStringLiteral("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) "
                               "VALUES ('000', 'A VISTA', 0, 0) MATCHING (CODPRAZO)"));
            c.executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', "
                                      "'2026-01-01', 0)"));
            c.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', "
                                      "'2026-03-01', '2026-03-31')"));
            bancada::parametroBalcao(c, "PARATLM", "BAIXAESTGRVPDV", "S");
            bancada::parametroBalcao(c, "PARAFAT", "NUMERARPDVAUTO", "S");
            bancada::parametroBalcao(c, "PARAFAT", "CTACXAVDVISTA", "1001");
            bancada::parametroBalcao(c, "PARACAD", "CHECATOTAISFINALPDV", "S");
            bancada::parametroBalcao(c, "PARACAD", "USARLOG", "S");
            bancada::parametroBalcao(c, "PARAPDV", "USACONFCEGAPDV", "S");
        });
    static db::Conexao c;
    bancada::conectaBalcao(c, banco);
    return c;
}

void BM_VendaCinquentaItensDigitadaEEncerrada(benchmark::State &s)
{
    db::Conexao &c = conexao();
    const shell::Sessao sessao = bancada::sessaoBalcao();
    std::vector<std::pair<QString, Decimal>> linhas;
    for (int i = 0; i < 50; ++i)
        linhas.emplace_back(QStringLiteral("%1").arg(i * 19 % 1000, 6, 10, QLatin1Char('0')),
                            Decimal(1 + i % 3));
    teste::DigitacaoVenda digitacao(c, QStringLiteral("01"));
    pdv::ClosingService servico(c, sessao);
    for (auto _ : s) {
        pdv::PedidoAEncerrar p;
        pdv::CabecalhoPedido &h = p.pedido.cabecalho;
        h.codCliente = QStringLiteral("00000007");
        h.nomeCliente = QStringLiteral("ANA");
        h.codOper = QStringLiteral("001");
        h.codVendedor = QStringLiteral("0001");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {{}, {}, {}};
        digitacao.digita(p.pedido, linhas);
        pdv::PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = p.pedido.totalGeral;
        pg.totalDinheiro = pg.valorPago = p.pedido.totalGeral + Decimal(50);
        pg.troco = Decimal(50);
        pg.pagamentoAVista = true;
        pg.codCliente = QStringLiteral("00000007");
        const pdv::ResultadoFechamento r = servico.close(pg, p, {});
        if (!r.gravado) {
            s.SkipWithError(qPrintable(r.texto));
            break;
        }
    }
    s.counters["meta_ms"] = 200;
    s.SetLabel(bancada::peloServidor() ? "meta < 200 ms (50 itens, dinheiro, servidor)"
                                       : "meta < 200 ms (50 itens, dinheiro, embutido)");
}

} // namespace

BENCHMARK(BM_VendaCinquentaItensDigitadaEEncerrada)->Unit(benchmark::kMillisecond)->MinTime(2.0);
