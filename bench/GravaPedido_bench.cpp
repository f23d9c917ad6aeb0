// The counter order's F10 save of a 50-item order on the embedded database: header, items, stock
// rows with their audit, all in one transaction. Goal: under 100 ms per order.
#include "bench/BancoGerado.h"
#include "pdv/GravaPedido.h"
#include "pdv/NumeracaoPedido.h"

#include <benchmark/benchmark.h>

namespace {

const char *const kGeraPedidos =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, FATORCONVERSAO, GRADE, "
    "ATIVO, TIPOPROD, PRECO) VALUES (LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 'UN', 'UN', 'M', 1, 0, 'S', 'P', "
    "10); "
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (LPAD(:I, 6, '0'), '01', '0000', "
    "1000000); I = I + 1; END END";

void parametro(db::Conexao &c, const char *tabela, const char *coluna)
{
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(coluna);
    if (c.executar(QStringLiteral("UPDATE %1 SET %2 = 'S'").arg(t, k)) == 0)
        c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES ('S')").arg(t, k));
}

db::Conexao &conexao()
{
    static const db::Conexao::Parametros banco =
        bancada::FBancoGerado(QStringLiteral("pedidos-pdv.fdb"), [](db::Conexao &c) {
            c.executarDireto(QString::fromLatin1(kGeraPedidos));
            c.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"));
            c.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')"));
            c.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')"));
            c.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) "
                                      "VALUES ('001', 'VENDA', '2', 'S', 'S')"));
            parametro(c, "PARATLM", "BAIXAESTGRVPDV");
            parametro(c, "PARAFAT", "NUMERARPDVAUTO");
            parametro(c, "PARACAD", "USARLOG");
        });
    static db::Conexao c;
    if (!c.conectado()) {
        c.conectar(banco);
        pdv::PGaranteNPDV(c, QStringLiteral("01"));
    }
    return c;
}

void BM_GravaPedidoCinquentaItens(benchmark::State &s)
{
    db::Conexao &c = conexao();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("JOAO");
    sessao.DataMovAtual = QStringLiteral("10/03/2026");
    sessao.CodSistema = QStringLiteral("PST");
    sessao.AnoBase = 50;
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
    for (auto _ : s)
        benchmark::DoNotOptimize(pdv::FGravaPedidoBalcao(c, sessao, std::as_const(p), {}));
    s.counters["meta_ms"] = 100;
    s.SetLabel("meta < 100 ms (F10, 50 itens)");
}

} // namespace

BENCHMARK(BM_GravaPedidoCinquentaItens)->Unit(benchmark::kMillisecond)->MinTime(2.0);
