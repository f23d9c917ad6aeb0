// The invoice of several orders: 40 closed orders of a client, 10 items each over 25 products, merged
// and written as one invoice in pages of 10 lines with its links; the whole unit of work in the
// caller's transaction, rolled back after each run, on the database generated once beside the
// benchmark (through the server on the bench's second pass).
#include "bench/BancoGerado.h"
#include "billing/variospedidos/FaturaVariosPedidos.h"

#include <benchmark/benchmark.h>

namespace {

// Products 1..25; orders 1..40 of client 7, item k of order p the product (p + k) mod 25 + 1, half of
// them with a grade, so lines merge across orders; the operation "A01" writes neither stock nor
// receivables; the layout: 10 lines a page, a single invoice.
const char *kGera =
    "EXECUTE BLOCK AS DECLARE P INTEGER = 1; DECLARE K INTEGER; BEGIN "
    "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000007', 'CLIENTE', 0); "
    "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('A01', 'REMESSA', "
    "'2', 'N', 'N', '5929'); "
    "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC, ATUALEST, NOP) VALUES ('V01', 'VENDA', "
    "'2', 'S', 'S', '5102'); "
    "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', '30 DIAS'); "
    "UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 0, 0, 0) MATCHING "
    "(CODEMPRESA); "
    "DELETE FROM TABULANF; "
    "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) VALUES (1, 'Qtd. De Itens', "
    "10, "
    "'S', 'S'); "
    "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) VALUES (2, 'Gera Nota Unica', "
    "0, "
    "'S', 'S'); "
    "K = 1; WHILE (K <= 25) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES (LPAD(:K, 6, '0'), 'PRODUTO ' || :K, 'N'); "
    "K = K + 1; END "
    "WHILE (P <= 40) DO BEGIN "
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, CODOPER, FATURADO, "
    "DESCONTOPERC, DESCONTOVLR, DESCONTOTROCA, VLRACRESCIMO) VALUES ('01', '51', LPAD(:P, 8, '0'), "
    "'00000007', '2026-03-01', 'V01', 'S', 0, 0, 0, 0); "
    "K = 1; WHILE (K <= 10) DO BEGIN "
    "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
    "PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, ALIQISS, CODTRIBUT) VALUES ('01', '51', LPAD(:P, 8, "
    "'0'), '00000007', LPAD(MOD(:P + :K, 25) + 1, 6, '0'), IIF(MOD(:P, 2) = 0, '0000', '0001'), MOD(:K, 3) "
    "+ 1, 10.5, 0, 0, 18, 100, 0, '000'); "
    "K = K + 1; END P = P + 1; END END";

db::Conexao::Parametros banco()
{
    return bancada::FBancoGerado(QStringLiteral("variospedidos-40x10.fdb"),
                                 [](db::Conexao &g) { g.executarDireto(QString::fromLatin1(kGera)); });
}

void BM_NotaDeVariosPedidos40x10(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    faturamento::JanelaVariosPedidos j;
    j.codOper = QStringLiteral("A01");
    j.codCliente = QStringLiteral("00000007");
    j.codPrazo = QStringLiteral("001");
    j.dtEmissao = QDate(2026, 3, 10);
    j.pedidos =
        faturamento::FLocalizaPedidos(c, s.CodEmpresaAtual, j.codCliente, faturamento::FDataInicialPadrao(),
                                      faturamento::FDataFinalPadrao());
    for (faturamento::PedidoListado &p : j.pedidos)
        p.marcado = true;
    faturamento::FaturaVariosPedidos run(c, s);
    const shell::Recusa antes = run.confere(j, false);
    if (antes.recusada() || j.pedidos.size() != 40) {
        state.SkipWithError("os 40 pedidos não estão prontos para faturar");
        return;
    }
    for (auto _ : state) {
        db::Transacao t(c);
        const faturamento::ResultadoVariosPedidos r = run.fatura(j, false);
        state.PauseTiming();
        t.desfazer();
        // 25 products in two grades: 50 lines, 5 pages of one invoice.
        if (r.numeros.size() != 1 || r.linhas.size() != 50)
            state.SkipWithError("a execução não deu uma nota de 50 linhas");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NotaDeVariosPedidos40x10)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
