// The invoicing of an order of 200 items: the model opening it as the form does (the operation,
// parameters, client, items with their products and stock, the first totals, the opening item pass
// and the texts), and one recomputation of the totals after a discount is typed. On the embedded
// database generated once beside the benchmark.
#include "bench/BancoGerado.h"
#include "billing/digitacao/tests/support/EntradaNotaFalsa.h"
#include "billing/faturamento/ModeloFatura.h"
#include "billing/regras/EstoqueEntrada.h"

#include <benchmark/benchmark.h>

namespace {

const char *kGeraPedidoFatura =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODPRAZO, CODVENDEDOR, "
    "DATAPEDIDO, FATURADO, FRETE, TIPOFRETE) VALUES ('01', '51', '00000001', '00000007', '001', '001', "
    "'0001', "
    "'2026-03-10', 'N', 20, '2'); "
    "WHILE (I <= 200) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE, PESO) VALUES (LPAD(:I, 6, "
    "'0'), "
    "'PRODUTO ' || :I, 'UN', 10, 'S', 0, 0.5); "
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (LPAD(:I, 6, '0'), '01', '0000', "
    "100); "
    "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
    "QTDEUNIDPADRAO, PRECOUNIT, DESCONTOVLR, UNIDADESAIDA, ALIQICM, BASEICM, TOTALRATEADO) VALUES ('01', "
    "'51', "
    "'00000001', '00000007', LPAD(:I, 6, '0'), '0000', MOD(:I, 7) + 1, MOD(:I, 7) + 1, 10.5, 0, 'UN', 18, "
    "100, "
    "10.5 * (MOD(:I, 7) + 1)); "
    "I = I + 1; END END";

db::Conexao::Parametros &banco()
{
    static db::Conexao::Parametros p = bancada::FBancoGerado(QStringLiteral("fatura-200.fdb"), [](db::Conexao
                                                                                                      &c) {
        c.executarDireto(QStringLiteral(
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'MG') MATCHING (CODEMPRESA)"));
        c.executarDireto(
            QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, GERALIVROS, "
                           "ATUALEST) VALUES ('001', 'VENDA', '2', 'S', '5102', '1', 'S')"));
        c.executarDireto(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, ESTADO) "
                                        "VALUES ('00000007', 'ANA', 'S', 'F', 'MG')"));
        if (c.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'A'")) == 0)
            c.executarDireto(QStringLiteral("INSERT INTO PARATLM (ACAONFSEMESTOQUE) VALUES ('A')"));
        c.executarDireto(QString::fromLatin1(kGeraPedidoFatura));
    });
    return p;
}

class EntradaBancada : public teste::EntradaNotaFalsa
{
public:
    EntradaBancada() : EntradaNotaFalsa(QStringLiteral("00000001")) {}
};

shell::Sessao sessaoBancada()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.UFFilialAtual = QStringLiteral("MG");
    s.AnoBase = 50;
    return s;
}

void BM_FaturamentoAbrePedido200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    EntradaBancada entrada;
    for (auto _ : state) {
        faturamento::ModeloFatura f(entrada, c, sessaoBancada(), QStringLiteral("3"));
        const faturamento::ResultadoAbertura r = f.FormCreate(QDate(2026, 3, 10));
        f.FormActivate();
        if (r.fecha || f.itens().size() != 200 || f.totais.ValorNotaFiscal.zero()) {
            state.SkipWithError("o pedido não abriu com os 200 itens");
            break;
        }
    }
}
BENCHMARK(BM_FaturamentoAbrePedido200Itens)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FaturamentoRecalculaTotais200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    EntradaBancada entrada;
    faturamento::ModeloFatura f(entrada, c, sessaoBancada(), QStringLiteral("3"));
    f.FormCreate(QDate(2026, 3, 10));
    f.FormActivate();
    int i = 0;
    for (auto _ : state) {
        f.totais.DescontoPerc = Decimal(i++ % 5);
        const faturamento::ResultadoTotais r = f.recalcula();
        if (r.recusa.recusada()) {
            state.SkipWithError(r.recusa.texto.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_FaturamentoRecalculaTotais200Itens)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
