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

#include "bench/RepeticaoDireta.h"
#include "shell/db/Medidas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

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

// The order of `itens` items: a tenth of them with serials, the last tenth with lots.
QString pedidoGerado(int itens)
{
    return QString::fromLatin1(kGeraPedido)
        .replace(QStringLiteral("I <= 200"), QStringLiteral("I <= TOTAL"))
        .replace(QStringLiteral("I <= 20"), QStringLiteral("I <= %1").arg(itens / 10))
        .replace(QStringLiteral("I > 180"), QStringLiteral("I > %1").arg(itens - itens / 10))
        .replace(QStringLiteral("I <= TOTAL"), QStringLiteral("I <= %1").arg(itens));
}

db::Conexao::Parametros &banco(int itens = 200)
{
    static std::map<int, db::Conexao::Parametros> gerados;
    if (auto it = gerados.find(itens); it != gerados.end())
        return it->second;
    db::Conexao::Parametros &p = gerados[itens];
    p = bancada::FBancoGerado(
        QStringLiteral("faturamento-transacao-%1.fdb").arg(itens), [itens](db::Conexao &c) {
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
                     "DELETE FROM TABULANF",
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
            c.executarDireto(pedidoGerado(itens));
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
    f.FormCreate(QDate(2026, 3, 10));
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
    f.FormCreate(QDate(2026, 3, 10));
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

namespace {

// The invoicing of a 50-item order (one invoice, 6 instalments) and its cancellation, each against
// its own statements run bare: what ours ran is recorded (db::gravaPassos) and replayed through
// the client library alone on a second attachment of the same database, both sides rolled back
// after each turn, turn by turn (A B A B ...). Goal: ours at most 1.5 times the bare statements,
// embedded and through the server; each statement prepared once per run.
struct FaturaPareada
{
    db::Conexao c;
    EntradaBancada entrada;
    std::unique_ptr<faturamento::ModeloFatura> f;
    Perguntas perguntas;
    teste::PassosFaturaFalsos passos;
    teste::PosFaturamentoFalso pos;
    std::unique_ptr<faturamento::ExecucaoFaturamento> run;
    faturamento::EstadoFaturamento e;
    std::unique_ptr<RepeticaoApiDireta> direta;

    QString prepara()
    {
        const db::Conexao::Parametros &p = banco(50);
        c.conectar(p);
        f = std::make_unique<faturamento::ModeloFatura>(entrada, c, sessaoBancada(), QStringLiteral("3"));
        f->FormCreate(QDate(2026, 3, 10));
        f->FormActivate();
        f->KbmCliente.endereco = QStringLiteral("RUA A");
        f->KbmCliente.estado = QStringLiteral("MG");
        f->KbmCliente.codCidade = QStringLiteral("31062");
        run = std::make_unique<faturamento::ExecucaoFaturamento>(perguntas, passos, pos);
        const shell::Recusa antes = run->confereAntes(*f, e);
        direta = std::make_unique<RepeticaoApiDireta>(p.banco.toUtf8(), p.senha.toUtf8());
        return antes.recusada() ? antes.texto : QString();
    }
};

using Relogio = std::chrono::steady_clock;

double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

double ms(Relogio::time_point inicio)
{
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void publicaPareado(benchmark::State &state, const std::vector<double> &nossa,
                    const std::vector<double> &bare, const std::vector<double> &idas,
                    const std::vector<double> &idasDireta)
{
    const double n = percentil(nossa, 0.5), d = percentil(bare, 0.5);
    state.counters["nossa_ms"] = n;
    state.counters["direta_ms"] = d;
    state.counters["nossa_p95_ms"] = percentil(nossa, 0.95);
    state.counters["direta_p95_ms"] = percentil(bare, 0.95);
    state.counters["razao"] = d > 0 ? n / d : 0;
    state.counters["idas"] = percentil(idas, 0.5);
    state.counters["idas_direta"] = percentil(idasDireta, 0.5);
}

// range(0): 0 the invoicing, 1 its cancellation (timed alone, after the invoicing of the same turn).
void BM_FaturamentoPareado50Itens(benchmark::State &state)
{
    constexpr int kTurnos = 12, kAquecimento = 2;
    const bool cancelamento = state.range(0) == 1;
    FaturaPareada x;
    if (const QString recusa = x.prepara(); !recusa.isEmpty()) {
        state.SkipWithError(recusa.toStdString().c_str());
        return;
    }
    std::vector<double> nossa, bare, idas, idasDireta;
    std::vector<db::PassoGravado> antes, medidos;
    for (auto _ : state) {
        for (int turno = 0; turno < kTurnos + kAquecimento; ++turno) {
            antes.clear();
            medidos.clear();
            double tempoNosso = 0, tempoDireto = 0;
            std::uint64_t idasNossas = 0;
            try {
                db::Transacao t(x.c);
                db::gravaPassos(x.c, cancelamento ? &antes : &medidos);
                faturamento::EstadoFaturamento estado = x.e;
                std::uint64_t inicioIdas = db::idasEVoltas(x.c);
                auto inicio = Relogio::now();
                x.run->grava(*x.f, estado);
                if (cancelamento) {
                    db::gravaPassos(x.c, &medidos);
                    inicioIdas = db::idasEVoltas(x.c);
                    inicio = Relogio::now();
                    faturamento::TCancelaFatur cancela(true, x.c, sessaoBancada());
                    cancela.FCancelaFaturamento(QStringLiteral("01"), QStringLiteral("51"), false, true, true,
                                                false, false, {}, {}, {}, QStringLiteral("00000001"));
                }
                tempoNosso = ms(inicio);
                idasNossas = db::idasEVoltas(x.c) - inicioIdas;
                db::gravaPassos(x.c, nullptr);
                if (estado.notas.size() != 1)
                    state.SkipWithError("o pedido não deu 1 nota");
                t.desfazer();
                x.direta->executa(antes);
                const std::uint64_t inicioDireta = x.direta->idas();
                inicio = Relogio::now();
                x.direta->executa(medidos);
                tempoDireto = ms(inicio);
                idasDireta.push_back(double(x.direta->idas() - inicioDireta));
                x.direta->desfaz();
            } catch (const std::exception &erro) {
                state.SkipWithError(erro.what());
                return;
            } catch (const Firebird::FbException &erro) {
                char texto[512];
                Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(texto, sizeof texto,
                                                                                      erro.getStatus());
                state.SkipWithError(texto);
                return;
            }
            if (turno < kAquecimento) {
                idasDireta.pop_back();
                continue;
            }
            nossa.push_back(tempoNosso);
            bare.push_back(tempoDireto);
            idas.push_back(double(idasNossas));
        }
    }
    publicaPareado(state, nossa, bare, idas, idasDireta);
    state.SetLabel(cancelamento ? "meta <= 1,5x o comando puro (cancelamento, 50 itens)"
                                : "meta <= 1,5x o comando puro (faturamento, 50 itens)");
}

} // namespace

BENCHMARK(BM_FaturamentoPareado50Itens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
