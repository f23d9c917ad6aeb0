// The counter sale the cashier feels, against its own statements run bare: a 10-item sale keyed
// through the grid rules and closed in cash, on one of two equal copies of a database; what it ran
// is recorded and replayed at once through the client library alone on the other copy (each text
// prepared once), turn by turn (A B A B ...), so that what the machine does meanwhile falls on both.
// Prints each side's median and 95th percentile and the round trips of a sale (keying and close),
// ours as the layer counts them and the replay's alike. Goal: at most 30 round trips, ours at most
// 1.2 times the bare statements at the median and at the 95th percentile. Through the server with
// CORVANE_BENCH_PELO_SERVIDOR, as a workstation sells.
#include "bench/RepeticaoDireta.h"
#include "bench/VendaBalcao.h"
#include "pdv/encerramento/DepositoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/tests/support/VendaDigitada.h"
#include "shell/db/Medidas.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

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

QString modeloVenda()
{
    const db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("venda-pareada.fdb"), [](db::Conexao &c) {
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
            bancada::parametroBalcao(c, "PARAFAT", "TPDOCPDVN", "PD");
            bancada::parametroBalcao(c, "PARACAD", "CHECATOTAISFINALPDV", "S");
            bancada::parametroBalcao(c, "PARACAD", "USARLOG", "S");
            {
                db::Conexao numeracao;
                numeracao.conectar(c.parametros());
                pdv::PGaranteNPDV(numeracao, QStringLiteral("01"));
            }
        });
    return db::Conexao::caminhoArquivo(p.banco);
}

void BM_VendaDezItensPareada(benchmark::State &s)
{
    constexpr int kVendas = 60, kAquecimento = 5;
    QTemporaryDir pasta;
    const QString modelo = modeloVenda();
    const auto copia = [&](const char *nome) {
        const QString arquivo = pasta.filePath(QString::fromLatin1(nome));
        QFile::copy(modelo, arquivo);
        return bancada::FParametrosBancada(arquivo);
    };
    const db::Conexao::Parametros a = copia("a.fdb"), b = copia("b.fdb");
    db::Conexao c;
    bancada::conectaBalcao(c, a);
    RepeticaoApiDireta direta(b.banco.toUtf8(), b.senha.toUtf8());
    const shell::Sessao sessao = bancada::sessaoBalcao();
    std::vector<std::pair<QString, Decimal>> linhas;
    for (int i = 0; i < 10; ++i)
        linhas.emplace_back(QStringLiteral("%1").arg(i * 37 % 1000, 6, 10, QLatin1Char('0')),
                            Decimal(1 + i % 3));
    teste::DigitacaoVenda digitacao(c, QStringLiteral("01"));
    pdv::ServicoEncerramento servico(c, sessao);
    std::vector<double> nossa, bare, idas, idasDireta;
    std::vector<db::PassoGravado> passos;
    for (auto _ : s) {
        for (int venda = 0; venda < kVendas + kAquecimento; ++venda) {
            passos.clear();
            db::gravaPassos(c, &passos);
            const std::uint64_t antes = db::idasEVoltas(c);
            auto inicio = Relogio::now();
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
            const pdv::ResultadoFechamento r = servico.encerra(pg, p, {});
            const double tempoNosso = ms(inicio);
            db::gravaPassos(c, nullptr);
            if (!r.gravado) {
                s.SkipWithError(qPrintable(r.texto));
                return;
            }
            const double idasNossas = double(db::idasEVoltas(c) - antes);
            // CORVANE_BENCH_MOSTRA_PASSOS: the last sale's statements, to see where its round trips go.
            if (venda == kVendas + kAquecimento - 1 &&
                qEnvironmentVariableIsSet("CORVANE_BENCH_MOSTRA_PASSOS"))
                for (const db::PassoGravado &passo : passos)
                    std::fprintf(stderr, "%s %s\n", passo.naTransacao ? "T" : (passo.leitura ? "L" : "-"),
                                 passo.tipo == db::PassoGravado::Tipo::Comando
                                     ? passo.sql.left(160).constData()
                                 : passo.tipo == db::PassoGravado::Tipo::Confirmacao ? "COMMIT"
                                                                                     : "ROLLBACK");
            const std::uint64_t antesDireta = direta.idas();
            inicio = Relogio::now();
            try {
                direta.executa(passos);
            } catch (const std::exception &e) {
                s.SkipWithError(e.what());
                return;
            } catch (const Firebird::FbException &e) {
                char texto[512];
                Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(texto, sizeof texto,
                                                                                      e.getStatus());
                s.SkipWithError(texto);
                return;
            }
            const double tempoDireto = ms(inicio);
            if (venda < kAquecimento)
                continue;
            nossa.push_back(tempoNosso);
            bare.push_back(tempoDireto);
            idas.push_back(idasNossas);
            idasDireta.push_back(double(direta.idas() - antesDireta));
        }
    }
    const double n50 = percentil(nossa, 0.5), d50 = percentil(bare, 0.5);
    const double n95 = percentil(nossa, 0.95), d95 = percentil(bare, 0.95);
    s.counters["nossa_ms"] = n50;
    s.counters["direta_ms"] = d50;
    s.counters["nossa_p95_ms"] = n95;
    s.counters["direta_p95_ms"] = d95;
    s.counters["razao"] = d50 > 0 ? n50 / d50 : 0;
    s.counters["razao_p95"] = d95 > 0 ? n95 / d95 : 0;
    s.counters["idas"] = percentil(idas, 0.5);
    s.counters["idas_direta"] = percentil(idasDireta, 0.5);
    s.SetLabel(bancada::peloServidor() ? "meta <= 30 idas, <= 1,2x o comando puro (servidor)"
                                       : "meta <= 30 idas, <= 1,2x o comando puro (embutido)");
}

// One station's 10-item sale keyed and closed in cash, as the paired benchmark runs it; its ten products
// start at `primeiro` (the codes 37 apart), so that stations 11 apart sell none in common.
struct Estacao
{
    db::Conexao c;
    shell::Sessao sessao = bancada::sessaoBalcao();
    std::unique_ptr<teste::DigitacaoVenda> digitacao;
    std::unique_ptr<pdv::ServicoEncerramento> servico;
    std::vector<std::pair<QString, Decimal>> linhas;

    bool deposito = false;

    explicit Estacao(const db::Conexao::Parametros &banco, int primeiro = 0, bool pagaComDeposito = false)
        : deposito(pagaComDeposito)
    {
        bancada::conectaBalcao(c, banco);
        digitacao = std::make_unique<teste::DigitacaoVenda>(c, QStringLiteral("01"));
        servico = std::make_unique<pdv::ServicoEncerramento>(c, sessao);
        if (deposito) {
            pdv::DadosDeposito d;
            d.codBanco = QStringLiteral("0341");
            d.codAgen = QStringLiteral("00123");
            d.conta = QStringLiteral("2002");
            d.codEmpresaConta = QStringLiteral("01");
            d.numDoc = QStringLiteral("1");
            servico->registraPasso(pdv::PassoEncerramento::Deposito, pdv::FPassoDeposito(d));
        }
        for (int i = 0; i < 10; ++i)
            linhas.emplace_back(QStringLiteral("%1").arg((primeiro + i * 37) % 1000, 6, 10, QLatin1Char('0')),
                                Decimal(1 + i % 3));
    }
    pdv::ResultadoFechamento vende()
    {
        pdv::PedidoAEncerrar p;
        pdv::CabecalhoPedido &h = p.pedido.cabecalho;
        h.codCliente = QStringLiteral("00000007");
        h.nomeCliente = QStringLiteral("ANA");
        h.codOper = QStringLiteral("001");
        h.codVendedor = QStringLiteral("0001");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {{}, {}, {}};
        digitacao->digita(p.pedido, linhas);
        pdv::PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = p.pedido.totalGeral;
        if (deposito) {
            pg.totalDeposito = pg.valorPago = p.pedido.totalGeral;
            pg.depositoInformado = true;
        } else {
            pg.totalDinheiro = pg.valorPago = p.pedido.totalGeral + Decimal(50);
            pg.troco = Decimal(50);
            pg.pagamentoAVista = true;
        }
        pg.codCliente = QStringLiteral("00000007");
        return servico->encerra(pg, p, {});
    }
};

// The same sale at 1 or 4 stations (first argument) at once through the server, each its own attachment on
// its own thread, selling the same ten products; with the branch's counter row or the generator numbering the
// orders (second argument 1); with the stations selling products of their own (third argument 1), shows what
// the shared rows cost; each on a database of its own (third argument 2: nothing shared but the server and
// the machine), the most four stations get from them; paid by a bank deposit (third argument 3). Prints the
// sales per second of all of them together, each sale's median and 95th percentile and its round trips. Goal:
// 4 stations at least 3 times one station's sales per second, p95 at most 50 ms.
void BM_VendaDezItensEstacoes(benchmark::State &s)
{
    if (!bancada::peloServidor()) {
        s.SkipWithError("só pelo servidor (CORVANE_BENCH_PELO_SERVIDOR)");
        return;
    }
    // 400 sales a station: with 80 the four stations' run lasted a fifth of a second and two runs on a
    // quiet machine differed by a quarter.
    constexpr int kVendas = 400, kAquecimento = 5;
    const int estacoes = int(s.range(0));
    const bool gerador = s.range(1) != 0;
    const bool bancosProprios = s.range(2) == 2;
    const bool deposito = s.range(2) == 3;
    QTemporaryDir pasta;
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther);
    std::vector<db::Conexao::Parametros> bancos;
    for (int e = 0; e < (bancosProprios ? estacoes : 1); ++e) {
        const QString arquivo = pasta.filePath(QStringLiteral("estacoes%1.fdb").arg(e));
        QFile::copy(modeloVenda(), arquivo);
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther);
        bancos.push_back(bancada::FParametrosBancada(arquivo));
        db::Conexao c;
        c.conectar(bancos.back());
        bancada::parametroBalcao(c, "PARACAD", "USARGENPDV", gerador ? "S" : "N");
        if (deposito) {
            c.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'BANCO A')"));
            c.executar(QStringLiteral(
                "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0341', '00123', 'CENTRO')"));
            c.executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) "
                                      "VALUES ('0341', '00123', '2002', '01', 22)"));
            c.executar(QStringLiteral(
                "INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('010', 'DEPOSITO PDV', 'C')"));
            bancada::parametroBalcao(c, "PARAFAT", "TIPOLANDEPOSITOPDV", "010");
        }
    }
    std::vector<double> tempos, idas;
    std::mutex mutex;
    std::string falha;
    double segundos = 0;
    for (auto _ : s) {
        std::atomic<int> prontas{0};
        std::atomic<bool> larga{false};
        std::vector<std::thread> threads;
        Relogio::time_point inicio, fim;
        for (int e = 0; e < estacoes; ++e)
            threads.emplace_back([&, e] {
                try {
                    Estacao estacao(bancos[bancosProprios ? e : 0], s.range(2) == 1 ? 500 + e * 11 : 0,
                                    deposito);
                    for (int v = 0; v < kAquecimento; ++v)
                        estacao.vende();
                    ++prontas;
                    while (!larga)
                        std::this_thread::yield();
                    std::vector<double> meus, minhasIdas;
                    for (int v = 0; v < kVendas; ++v) {
                        const std::uint64_t antes = db::idasEVoltas(estacao.c);
                        const auto t0 = Relogio::now();
                        const pdv::ResultadoFechamento r = estacao.vende();
                        meus.push_back(ms(t0));
                        minhasIdas.push_back(double(db::idasEVoltas(estacao.c) - antes));
                        if (!r.gravado)
                            throw std::runtime_error(r.texto.toStdString());
                    }
                    const std::lock_guard<std::mutex> trava(mutex);
                    tempos.insert(tempos.end(), meus.begin(), meus.end());
                    idas.insert(idas.end(), minhasIdas.begin(), minhasIdas.end());
                } catch (const shell::ErroNegocio &e) {
                    const std::lock_guard<std::mutex> trava(mutex);
                    falha = e.texto().toStdString();
                    ++prontas;
                } catch (const std::exception &e) {
                    const std::lock_guard<std::mutex> trava(mutex);
                    falha = e.what();
                    ++prontas;
                }
            });
        while (prontas < estacoes)
            std::this_thread::yield();
        inicio = Relogio::now();
        larga = true;
        for (std::thread &t : threads)
            t.join();
        fim = Relogio::now();
        segundos = std::chrono::duration<double>(fim - inicio).count();
    }
    if (!falha.empty()) {
        s.SkipWithError(falha.c_str());
        return;
    }
    s.counters["vendas_s"] = segundos > 0 ? double(tempos.size()) / segundos : 0;
    s.counters["nossa_ms"] = percentil(tempos, 0.5);
    s.counters["nossa_p95_ms"] = percentil(tempos, 0.95);
    s.counters["idas"] = percentil(idas, 0.5);
    s.SetLabel(bancosProprios ? "linha do NPDV, um banco por caixa"
               : deposito ? (gerador ? "gerador, pago por depósito" : "linha do NPDV, pago por depósito")
               : gerador  ? "gerador (USARGENPDV S)"
                          : "linha do NPDV");
}

} // namespace

BENCHMARK(BM_VendaDezItensPareada)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VendaDezItensEstacoes)
    ->Args({1, 0, 0})
    ->Args({4, 0, 0})
    ->Args({1, 1, 0})
    ->Args({4, 1, 0})
    ->Args({4, 0, 1})
    ->Args({4, 1, 1})
    ->Args({4, 0, 2})
    ->Args({1, 0, 3})
    ->Args({4, 0, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
