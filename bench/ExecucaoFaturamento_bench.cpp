// The invoicing transaction of a 200-item order as the form's OK runs it: 20 lot items and 20 serial
// items among them, 3 invoices of 80 lines, a payment term of 6 instalments, stock moved; the whole
// unit of work in one transaction, rolled back after each run, on the database generated once beside
// the benchmark (through the server on the bench's second pass).
#include "bench/BancoGerado.h"
#include "billing/cancelamento/CancelaFatur.h"
#include "billing/digitacao/tests/support/EntradaNotaFalsa.h"
#include "billing/faturamento/ExecucaoFaturamento.h"
#include "billing/faturamento/tests/support/PassosFaturaFalsos.h"
#include "billing/regras/EstoqueEntrada.h"

#include <benchmark/benchmark.h>

namespace {

const char *kGeraPedido =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODPRAZO, CODVENDEDOR, "
    "DATAPEDIDO, FATURADO) VALUES ('01', '51', '00000001', '00000007', '001', '006', '0001', '2026-03-10', "
    "'N'); "
    "WHILE (I <= 200) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE, CONTROLELOTE, "
    "CONTROLESERIE) "
    "VALUES (LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 'UN', 10, 'S', 0, IIF(:I > 180, 'S', 'N'), IIF(:I <= 20, "
    "'S', 'N')); "
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (LPAD(:I, 6, '0'), '01', '0000', "
    "1000); "
    "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
    "QTDEUNIDPADRAO, PRECOUNIT, DESCONTOVLR, UNIDADESAIDA, ALIQICM, BASEICM, CFOP, TOTALRATEADO) VALUES "
    "('01', '51', '00000001', '00000007', LPAD(:I, 6, '0'), '0000', IIF(:I <= 20, 1, MOD(:I, 7) + 1), "
    "IIF(:I <= 20, 1, MOD(:I, 7) + 1), 10.5, 0, 'UN', 18, 100, '5102', 10.5); "
    "IF (I <= 20) THEN "
    "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, ULTIMOMOV, "
    "TIPODOCRESERVA, DOCTORESERVA) VALUES ('SERIE' || :I, LPAD(:I, 6, '0'), '01', '01', 'NFE1', 'FORN', 1, "
    "'51', '00000001'); "
    "IF (I > 180) THEN BEGIN "
    "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
    "QTDEBAIXADA, "
    "DT_ENTRADA) VALUES ('01', '01', '000009', 'NF1', LPAD(:I, 6, '0'), 'L' || :I, 100, 0, '2025-01-01'); "
    "INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, DOCTOORIG) VALUES "
    "('01', '51', '00000001', LPAD(:I, 6, '0'), 'L' || :I, MOD(:I, 7) + 1, '00000001'); END "
    "I = I + 1; END END";

db::Conexao::Parametros &banco()
{
    static db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("faturamento-transacao-200.fdb"), [](db::Conexao &c) {
            for (const char *sql : {
                     "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'MG') MATCHING "
                     "(CODEMPRESA)",
                     "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, GERALIVROS, ATUALEST, "
                     "GERAREC) VALUES ('001', 'VENDA', '2', 'S', '5102', '1', 'S', 'S')",
                     "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, ESTADO, ENDERECO, CODCIDADE, "
                     "CGCCPF) "
                     "VALUES ('00000007', 'ANA', 'S', 'F', 'MG', 'RUA A', '31062', '52998224725')",
                     "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3, PRAZO4, "
                     "PRAZO5, PRAZO6) VALUES ('006', '6X', 0, 30, 60, 90, 120, 150, 180)",
                     "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. "
                     "De "
                     "Itens', 80, 'S')",
                     "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (2, 'Número "
                     "de "
                     "Séries', 0, 'S')",
                 })
                c.executarDireto(QString::fromUtf8(sql));
            for (const char *sql :
                 {"UPDATE PARAFAT SET CONTROLELOTE = 'S', CONTROLESERIE = 'S', TIPODOCTONF = 'NF'",
                  "UPDATE PARATLM SET ACAONFSEMESTOQUE = 'A'"})
                c.executarDireto(QString::fromUtf8(sql));
            c.executarDireto(QString::fromLatin1(kGeraPedido));
        });
    return p;
}

class EntradaBancada : public teste::EntradaNotaFalsa
{
public:
    EntradaBancada() : EntradaNotaFalsa(QStringLiteral("00000001"))
    {
        cab.prazo.texto = QStringLiteral("006");
        cab.vendedor.texto = QStringLiteral("0001");
        cab.data.texto = QStringLiteral("10/03/2026");
    }
};

class Perguntas : public faturamento::PerguntasFatura
{
public:
    bool confirma(const QString &) override { return true; }
    bool liberaSaltoNumeracao(db::Conexao &, const faturamento::ContextoNumeracaoNF &,
                              const QString &) override
    {
        return true;
    }
    void informa(const shell::Aviso &) override {}
};

shell::Sessao sessaoBancada()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.UFFilialAtual = QStringLiteral("MG");
    s.CodSistema = QStringLiteral("PST");
    s.AnoBase = 50;
    return s;
}

void BM_FaturamentoTransacao200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    EntradaBancada entrada;
    faturamento::ModeloFatura f(entrada, c, sessaoBancada(), QStringLiteral("3"));
    f.FormCreate({}, QDate(2026, 3, 10));
    f.FormActivate();
    f.KbmCliente.endereco = QStringLiteral("RUA A");
    f.KbmCliente.estado = QStringLiteral("MG");
    f.KbmCliente.codCidade = QStringLiteral("31062");
    Perguntas perguntas;
    teste::PassosFaturaFalsos passos;
    teste::PosFaturamentoFalso pos;
    faturamento::ExecucaoFaturamento run(perguntas, passos, pos);
    faturamento::EstadoFaturamento e;
    const shell::Recusa antes = run.confereAntes(f, e);
    if (antes.recusada()) {
        state.SkipWithError(antes.texto.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        db::Transacao t(c);
        faturamento::EstadoFaturamento estado = e;
        run.grava(f, estado);
        state.PauseTiming();
        const qint64 titulos =
            c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")).primeira().inteiro(u"N");
        t.desfazer();
        if (estado.notas.size() != 3 || titulos != 6)
            state.SkipWithError("o pedido não deu 3 notas e 6 parcelas");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FaturamentoTransacao200Itens)->Unit(benchmark::kMillisecond)->Iterations(5);

// The billing cancellation of that invoicing (its 3 invoices, 6 titles, the stock of 200 items, the
// serials and lots): only the undo is timed, inside the transaction that invoiced, rolled back after.
void BM_CancelamentoFaturamento200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    EntradaBancada entrada;
    faturamento::ModeloFatura f(entrada, c, sessaoBancada(), QStringLiteral("3"));
    f.FormCreate({}, QDate(2026, 3, 10));
    f.FormActivate();
    f.KbmCliente.endereco = QStringLiteral("RUA A");
    f.KbmCliente.estado = QStringLiteral("MG");
    f.KbmCliente.codCidade = QStringLiteral("31062");
    Perguntas perguntas;
    teste::PassosFaturaFalsos passos;
    teste::PosFaturamentoFalso pos;
    faturamento::ExecucaoFaturamento run(perguntas, passos, pos);
    faturamento::EstadoFaturamento e;
    const shell::Recusa antes = run.confereAntes(f, e);
    if (antes.recusada()) {
        state.SkipWithError(antes.texto.toStdString().c_str());
        return;
    }
    const auto conta = [&c](const char *tabela) {
        return c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QString::fromLatin1(tabela)))
            .primeira()
            .inteiro(u"N");
    };
    for (auto _ : state) {
        state.PauseTiming();
        db::Transacao t(c);
        faturamento::EstadoFaturamento estado = e;
        run.grava(f, estado);
        state.ResumeTiming();
        faturamento::TCancelaFatur cancela(true, c, sessaoBancada());
        cancela.FCancelaFaturamento(QStringLiteral("01"), QStringLiteral("51"), false, true, true, false,
                                    false, {}, {}, {}, QStringLiteral("00000001"));
        state.PauseTiming();
        const bool desfeito = conta("NFSAIDC") == 0 && conta("DOCUREC") == 0;
        t.desfazer();
        if (!desfeito)
            state.SkipWithError("o cancelamento deixou notas ou títulos");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CancelamentoFaturamento200Itens)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
