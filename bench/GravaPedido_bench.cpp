// The counter order's F10 save of a 50-item order on the embedded database: header, items, stock
// rows with their audit, all in one transaction. Goal: under 100 ms per order.
#include "bench/VendaBalcao.h"
#include "pdv/GravacaoPdv.h"

#include <benchmark/benchmark.h>

namespace {

db::Conexao &conexao()
{
    static const db::Conexao::Parametros banco =
        bancada::FBancoGerado(QStringLiteral("pedidos-pdv.fdb"), [](db::Conexao &c) {
            bancada::preparaBalcao(c);
            c.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) "
                                      "VALUES ('001', 'VENDA', '2', 'S', 'S')"));
            bancada::parametroBalcao(c, "PARATLM", "BAIXAESTGRVPDV");
            bancada::parametroBalcao(c, "PARAFAT", "NUMERARPDVAUTO");
            bancada::parametroBalcao(c, "PARACAD", "USARLOG");
        });
    static db::Conexao c;
    bancada::conectaBalcao(c, banco);
    return c;
}

void BM_GravaPedidoCinquentaItens(benchmark::State &s)
{
    db::Conexao &c = conexao();
    const shell::Sessao sessao = bancada::sessaoBalcao();
    pdv::PedidoBalcao p;
    p.cabecalho.codCliente = QStringLiteral("00000007");
    p.cabecalho.codOper = QStringLiteral("001");
    p.cabecalho.codVendedor = QStringLiteral("0001");
    p.cabecalho.dataPedido = QDate(2026, 3, 10);
    p.cabecalho.observacoes = {{}, {}, {}};
    for (int i = 0; i < 50; ++i) {
        pdv::ItemPedido item;
        item.codProd = QStringLiteral("%1").arg(i * 19 % 1000, 6, 10, QLatin1Char('0'));
        item.codGrade = QStringLiteral("0000");
        item.unidade = QStringLiteral("UN");
        item.quantidade = Decimal(1 + i % 3);
        item.precoUnit = Decimal(10);
        item.tipoPreco = QStringLiteral("1");
        p.itens.push_back(item);
    }
    for (auto _ : s) {
        pdv::PedidoAGravar g;
        g.pedido = p;
        const pdv::ResultadoGravacao r = pdv::BtGravarClick(c, sessao, g);
        if (r.recusada()) {
            s.SkipWithError(r.texto.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(r.numero);
    }
    s.counters["meta_ms"] = 100;
    s.SetLabel("meta < 100 ms (F10, 50 itens)");
}

} // namespace

BENCHMARK(BM_GravaPedidoCinquentaItens)->Unit(benchmark::kMillisecond)->MinTime(2.0);
