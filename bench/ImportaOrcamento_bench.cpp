// The order/NF entry: a quote of 200 items imported into a new order (its checks, the items' taxes
// and CFOP, and the one transaction), on the embedded database generated once beside the benchmark.
#include "bench/BancoGerado.h"
#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ImportaOrcamentoNF.h"
#include "billing/digitacao/ParametrosEntrada.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const char *kGeraOrcamento =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
    "INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, CODPRAZO) VALUES ('01', '00000300', "
    "'00000007', '0001', '001'); "
    "WHILE (I <= 200) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, CODTRIBUT03, BASEICMSREG03, "
    "ALIQICMSREG03) VALUES (LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 'UN', 10, 'S', '000', 100, 18); "
    "INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ORDEM) "
    "VALUES ('01', '00000300', LPAD(:I, 6, '0'), '0000', MOD(:I, 7) + 1, 10.5, 0, :I); "
    "I = I + 1; END END";

db::Conexao &conexao()
{
    static db::Conexao c;
    if (c.conectado())
        return c;
    c.conectar(bancada::FBancoGerado(QStringLiteral("importaorc-200.fdb"), [](db::Conexao &g) {
        g.executarDireto(
            QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"));
        if (g.executar(QStringLiteral("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'")) == 0)
            g.executarDireto(QStringLiteral("INSERT INTO PARAFAT (NUMERARPEDAUTO) VALUES ('S')"));
        g.executarDireto(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, "
                                        "GERALIVROS) VALUES ('001', 'VENDA', '2', 'S', '5102', '1')"));
        g.executarDireto(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, ESTADO, CGCCPF) "
                           "VALUES ('00000007', 'ANA', 'S', 'F', 'MG', '52998224725')"));
        g.executarDireto(
            QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO')"));
        g.executarDireto(QStringLiteral(
            "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0001', 'PEDRO', 'S', 2)"));
        g.executarDireto(QString::fromLatin1(kGeraOrcamento));
    }));
    return c;
}

void BM_ImportaOrcamento200Itens(benchmark::State &state)
{
    db::Conexao &c = conexao();
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.AnoBase = 50;
    s.UFFilialAtual = QStringLiteral("MG");
    QTemporaryDir pasta;
    const faturamento::ParametrosEntrada p = faturamento::FCriaEntrada(c, s, pasta.path());
    estoque::TOrcamentoImportado escolha;
    escolha.CodOrc = QStringLiteral("00000300");
    escolha.CodEmpresa = QStringLiteral("01");
    for (auto _ : state) {
        state.PauseTiming();
        faturamento::DigitacaoPedido e(c, s, p, faturamento::NivelEntrada::Total);
        e.PEscolheOpcaoCab(shell::ModoTela::Inclusao);
        e.PExecutaOpcaoCab();
        e.cab.operacao.texto = QStringLiteral("001");
        faturamento::CodOperExit2(e, faturamento::SaidaCampo::Enter);
        state.ResumeTiming();
        const faturamento::ResultadoImportacao r = faturamento::FImportaOrcamento(e, escolha);
        if (!r.importado)
            state.SkipWithError(r.texto.toStdString().c_str());
    }
    state.SetLabel("meta < 1 s");
}

} // namespace

BENCHMARK(BM_ImportaOrcamento200Itens)->Unit(benchmark::kMillisecond)->Iterations(5);
