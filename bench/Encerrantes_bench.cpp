// The shift closing of a busy shift: 24 nozzles over four tanks, 8 attendants, 5,000 coupons of
// two items each. Starting the closing and saving it, on the embedded database generated once
// beside the program. Then a 2,000-coupon shift alone and after 40 earlier shifts of as many
// coupons: starting its closing, printing its cashiers and its analytic part (after 10, 40 and 200
// earlier shifts, in pairs with none) must not grow with the history.
#include "bench/ApiDireta.h"
#include "bench/BancoGerado.h"
#include "shell/nucleo/Globais.h"
#include "station/Bombas.h"
#include "station/ComparaEncerra.h"
#include "station/Encerrantes.h"
#include "station/ImpEncerrante.h"
#include "station/Tanques.h"
#include "station/tests/support/TurnoTeste.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

const QDate kData(2012, 3, 15);

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void gera(db::Conexao &c, int cupons, int anteriores)
{
    c.iniciarTransacao();
    // The update steps may have seeded the one parameter row.
    c.executarDireto(QStringLiteral("DELETE FROM PARAPOSTO"));
    c.executarDireto(QStringLiteral("INSERT INTO PARAPOSTO (PERMITEDIFENC, SUPENCERRANTE, SANENCERRANTE, "
                                    "CTACXENCDINHEIRO) VALUES ('S', 'S', 'S', '1010001')"));
    c.executarDireto(
        QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2012-03-01', 0)"));
    std::vector<teste::BicoTurno> bicos;
    for (int t = 1; t <= 4; ++t) {
        const QString prod = QStringLiteral("0000%1").arg(44 + t);
        c.executar(
            QStringLiteral(
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES (:P, :D, '007', 0)"),
            {{QStringLiteral("P"), prod}, {QStringLiteral("D"), QStringLiteral("COMBUSTIVEL %1").arg(t)}});
        const QString tanque = QStringLiteral("%1/%1").arg(t, 2, 10, QLatin1Char('0'));
        posto::PGravaTanque(c, shell::sessaoAtual(),
                            {{QStringLiteral("CODEMPRESA"), QStringLiteral("01")},
                             {QStringLiteral("CODTANQUE"), tanque},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("TANQUE %1").arg(t)},
                             {QStringLiteral("NUMBICOS"), std::int64_t(6)},
                             {QStringLiteral("CODPROD"), prod},
                             {QStringLiteral("CAPACIDADE"), Decimal(30000)}},
                            shell::ModoTela::Inclusao, QStringLiteral("007"));
        for (int n = 0; n < 6; ++n) {
            const int numero = (t - 1) * 6 + n + 1;
            posto::BicoGravacao b;
            const QString codigo = QStringLiteral("%1/%2")
                                       .arg((numero + 1) / 2, 2, 10, QLatin1Char('0'))
                                       .arg(numero, 2, 10, QLatin1Char('0'));
            b.bico = {{QStringLiteral("CODEMPRESA"), QStringLiteral("01")},
                      {QStringLiteral("CODBICO"), codigo},
                      {QStringLiteral("CODTANQUE"), tanque},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("BICO %1").arg(numero)},
                      {QStringLiteral("PRECOVENDA"), Decimal::doTexto(u"5.899")},
                      {QStringLiteral("VIRABOMBA"), Decimal(999999)},
                      {QStringLiteral("ENCERRANTEINI"), Decimal(1000)},
                      {QStringLiteral("CODCONCENTRADOR"),
                       QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'))}};
            b.dadosBomba = {QStringLiteral("SN-%1").arg(numero), QStringLiteral("fabricante"),
                            QStringLiteral("M1"), 1};
            posto::PGravaBico(c, shell::sessaoAtual(), b, shell::ModoTela::Inclusao);
            bicos.push_back({codigo, prod, tanque.left(2) + tanque.mid(3, 2), Decimal::doTexto(u"5.499")});
        }
    }
    teste::ConstrutorTurno turnos(c);
    turnos.cadastraTurno(QStringLiteral("01"), QStringLiteral("MANHA"));
    QStringList vendedores;
    for (int v = 1; v <= 8; ++v) {
        vendedores << QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
        turnos.cadastraVendedor(vendedores.back(), QStringLiteral("FRENTISTA %1").arg(v));
    }
    const QStringList controles =
        turnos.abre(QStringLiteral("01"), kData, QTime(6, 0), kData, QTime(14, 0), vendedores);
    db::Comando cupom = c.preparar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, "
                                                  "DT_MOVIMENTO, CODTURNO, CODVENDEDOR, CONTROLE, "
                                                  "CANCELADO, VLRDINHEIRO, VLRTROCO) VALUES ('01', '0001', "
                                                  ":PCUPOM, '0001', :PDATA, '01', :PVEND, :PCONTROLE, "
                                                  "'N', :PTOTAL, 0)"));
    db::Comando item = c.preparar(QStringLiteral("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, "
                                                 "CODPROD, CODGRADE, CODBICO, QUANTIDADE, LITRAGEMBOMBA, "
                                                 "VLRUNIT, VLRDESC, TOTALITEM, HORAMOV, CANCELADO) VALUES "
                                                 "('01', '0001', :PCUPOM, :PITEM, :PPROD, :PGRADE, "
                                                 ":PBICO, 10, 10, 5.499, 0, 54.99, '10:00:00', 'N')"));
    // The earlier shifts' coupons, under controls of their own on the days before, on other PDVs.
    db::Comando cupomAntigo = c.preparar(QStringLiteral(
        "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO, CODTURNO, CODVENDEDOR, "
        "CONTROLE, "
        "CANCELADO, VLRDINHEIRO, VLRTROCO) VALUES ('01', :PPDV, :PCUPOM, '0001', :PDATA, '01', :PVEND, "
        ":PCONTROLE, 'N', 109.98, 0)"));
    db::Comando itemAntigo = c.preparar(QStringLiteral(
        "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, CODBICO, QUANTIDADE, "
        "LITRAGEMBOMBA, VLRUNIT, VLRDESC, TOTALITEM, HORAMOV, CANCELADO) VALUES ('01', :PPDV, :PCUPOM, "
        ":PITEM, :PPROD, :PGRADE, :PBICO, 10, 10, 5.499, 0, 54.99, '10:00:00', 'N')"));
    for (int h = 0; h < anteriores; ++h) {
        const QString pdv = QStringLiteral("%1").arg(h + 2, 4, 10, QLatin1Char('0'));
        const QDate dia = kData.addDays(h - anteriores);
        for (int i = 0; i < cupons; ++i) {
            const QString numero = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
            cupomAntigo.bind(u"PPDV", pdv)
                .bind(u"PCUPOM", numero)
                .bind(u"PDATA", dia)
                .bind(u"PVEND", vendedores.at(i % 8))
                .bind(u"PCONTROLE", QStringLiteral("H%1-%2").arg(h).arg(i % 8))
                .executar();
            for (int k = 1; k <= 2; ++k) {
                const teste::BicoTurno &b = bicos.at(std::size_t((i * 2 + k) % 24));
                itemAntigo.bind(u"PPDV", pdv)
                    .bind(u"PCUPOM", numero)
                    .bind(u"PITEM", std::int64_t(k))
                    .bind(u"PPROD", b.codProd)
                    .bind(u"PGRADE", b.codGrade)
                    .bind(u"PBICO", b.codBico)
                    .executar();
            }
        }
    }
    for (int i = 0; i < cupons; ++i) {
        const QString numero = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const int v = i % 8;
        cupom.bind(u"PCUPOM", numero)
            .bind(u"PDATA", kData)
            .bind(u"PVEND", vendedores.at(v))
            .bind(u"PCONTROLE", controles.at(v))
            .bind(u"PTOTAL", Decimal::doTexto(u"109.98"));
        cupom.executar();
        for (int k = 1; k <= 2; ++k) {
            const teste::BicoTurno &b = bicos.at(std::size_t((i * 2 + k) % 24));
            item.bind(u"PCUPOM", numero)
                .bind(u"PITEM", std::int64_t(k))
                .bind(u"PPROD", b.codProd)
                .bind(u"PGRADE", b.codGrade)
                .bind(u"PBICO", b.codBico);
            item.executar();
        }
    }
    for (int v = 0; v < 8; ++v) {
        turnos.sangria(controles.at(v), Decimal(100));
        turnos.suprimento(controles.at(v), Decimal(50));
        turnos.vale(controles.at(v), vendedores.at(v), QStringLiteral("01"), kData, Decimal(20));
    }
    c.confirmarTransacao();
}

void globaisDaBancada()
{
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    shell::globais().DataMovAtual = QStringLiteral("15/03/2012");
    shell::globais().UsuarioAtual = QStringLiteral("BANCADA");
}

db::Conexao &conexao()
{
    static db::Conexao c;
    if (c.conectado())
        return c;
    c.conectar(bancada::FBancoGerado(QStringLiteral("encerrantes-5000-v2.fdb"),
                                     [](db::Conexao &x) { gera(x, 5000, 0); }));
    globaisDaBancada();
    return c;
}

// The 2,000-coupon shift after `anteriores` earlier shifts.
const db::Conexao::Parametros &parametrosHistorico(int anteriores)
{
    static std::map<int, db::Conexao::Parametros> bancos;
    if (!bancos.count(anteriores))
        bancos[anteriores] =
            bancada::FBancoGerado(QStringLiteral("encerrantes-2000-h%1.fdb").arg(anteriores),
                                  [anteriores](db::Conexao &x) { gera(x, 2000, anteriores); });
    return bancos.at(anteriores);
}

db::Conexao &conexaoHistorico(int anteriores)
{
    static std::map<int, std::unique_ptr<db::Conexao>> conexoes;
    std::unique_ptr<db::Conexao> &c = conexoes[anteriores];
    if (c)
        return *c;
    c = std::make_unique<db::Conexao>();
    c->conectar(parametrosHistorico(anteriores));
    globaisDaBancada();
    return *c;
}

posto::Encerramento inicia(db::Conexao &c, const posto::ParametrosEncerrante &p)
{
    auto r = posto::FIniciaEncerramento(c, QStringLiteral("01"), QStringLiteral("01"), kData, kData, p);
    if (r.recusada())
        throw std::runtime_error(r.texto.toStdString());
    return r.encerramento;
}

void BM_IniciaEncerramento(benchmark::State &state)
{
    db::Conexao &c = conexao();
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    for (auto _ : state) {
        const posto::Encerramento e = inicia(c, p);
        benchmark::DoNotOptimize(e.bicos.size());
    }
    state.SetLabel("24 bicos, 8 frentistas, 5000 cupons; meta < 1 s");
}

void BM_GravaEncerramento(benchmark::State &state)
{
    db::Conexao &c = conexao();
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    for (auto _ : state) {
        state.PauseTiming();
        posto::Encerramento e = inicia(c, p);
        state.ResumeTiming();
        posto::PGravaEncerrante(c, shell::sessaoAtual(), e, p);
        state.PauseTiming();
        // Undone so that the next round closes the same shift again.
        posto::PExcluiEncerrante(
            c, shell::sessaoAtual(),
            posto::FCarregaEncerramento(c, e.codEmpresa, e.codTurno, e.dtEncerra, p).encerramento, p);
        state.ResumeTiming();
    }
    state.SetLabel("uma transação; meta < 1 s");
}

void BM_ComparaEncerramento(benchmark::State &state)
{
    db::Conexao &c = conexao();
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    posto::Encerramento e = inicia(c, p);
    posto::PGravaEncerrante(c, shell::sessaoAtual(), e, p);
    const posto::Encerramento gravado =
        posto::FCarregaEncerramento(c, e.codEmpresa, e.codTurno, e.dtEncerra, p).encerramento;
    for (auto _ : state) {
        const posto::ComparacaoEncerrante r = posto::FComparaEncerramento(c, gravado, p);
        benchmark::DoNotOptimize(r.vendaBicos.size());
    }
    posto::PExcluiEncerrante(c, shell::sessaoAtual(), gravado, p);
    state.SetLabel("24 bicos, 5000 cupons; meta < 1 s");
}

void BM_IniciaEncerramentoHistorico(benchmark::State &state)
{
    db::Conexao &c = conexaoHistorico(int(state.range(0)));
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    for (auto _ : state) {
        const posto::Encerramento e = inicia(c, p);
        benchmark::DoNotOptimize(e.bicos.size());
    }
    state.SetLabel(QStringLiteral("2000 cupons, %1 turnos antes; meta: 40 antes <= 1,2 x nenhum")
                       .arg(state.range(0))
                       .toStdString());
}

// The fuel sums of each cashier's printout.
void BM_ImprimeCaixasHistorico(benchmark::State &state)
{
    db::Conexao &c = conexaoHistorico(int(state.range(0)));
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    const posto::Encerramento e = inicia(c, p);
    for (auto _ : state) {
        std::size_t linhas = 0;
        for (const QString &controle : e.controles)
            linhas += posto::FVendasCaixa(c, e.codEmpresa, controle, p).combustiveis.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.SetLabel(QStringLiteral("8 caixas, %1 turnos antes; meta: 40 antes <= 1,2 x nenhum")
                       .arg(state.range(0))
                       .toStdString());
}

// The analytic part of the closing printout (its coupons by payment, the shift's receipts, vales
// and expenses) to the previewing text engine, after range(0) earlier shifts and, in turn with it
// (A B A B), with none: the medians of each and of the pairs' ratios.
void BM_ImprimeAnaliticoHistorico(benchmark::State &state)
{
    const int anteriores = int(state.range(0));
    db::Conexao &c = conexaoHistorico(anteriores);
    db::Conexao &nenhum = conexaoHistorico(0);
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    const posto::Encerramento e = inicia(c, p), e0 = inicia(nenhum, p);
    const auto imprime = [](db::Conexao &cx, const posto::Encerramento &enc) {
        const auto inicio = std::chrono::steady_clock::now();
        impressao::TPrintFast pf;
        pf.Preview = true;
        posto::PPreparaRelatorioEncerrante(pf, QStringLiteral("FILIAL"), QStringLiteral("SISTEMA"));
        if (!pf.FIniciaImpressao())
            return -1.0;
        posto::PEscreveAnalitico(pf, cx, enc);
        pf.PFinaliza();
        benchmark::DoNotOptimize(pf.textoPreview().size());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    };
    std::vector<double> com, sem, razoes;
    for (auto _ : state) {
        const double a = imprime(c, e), b = imprime(nenhum, e0);
        if (a < 0 || b < 0) {
            state.SkipWithError("a impressão não começou");
            break;
        }
        com.push_back(a);
        sem.push_back(b);
        razoes.push_back(b > 0 ? a / b : 0);
    }
    state.counters["nossa_ms"] = mediana(com);
    state.counters["nenhum_ms"] = mediana(sem);
    state.counters["razao"] = mediana(razoes);
    state.SetLabel(
        QStringLiteral("analítico do encerramento, 2000 cupons, %1 turnos antes e nenhum, pares A B; "
                       "meta: 200 antes <= 1,2 x nenhum")
            .arg(anteriores)
            .toStdString());
}

// The comparison of the stored closing of the same shift.
void BM_ComparaEncerramentoHistorico(benchmark::State &state)
{
    db::Conexao &c = conexaoHistorico(int(state.range(0)));
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    posto::Encerramento e = inicia(c, p);
    posto::PGravaEncerrante(c, shell::sessaoAtual(), e, p);
    const posto::Encerramento gravado =
        posto::FCarregaEncerramento(c, e.codEmpresa, e.codTurno, e.dtEncerra, p).encerramento;
    for (auto _ : state) {
        const posto::ComparacaoEncerrante r = posto::FComparaEncerramento(c, gravado, p);
        benchmark::DoNotOptimize(r.vendaBicos.size());
    }
    posto::PExcluiEncerrante(c, shell::sessaoAtual(), gravado, p);
    state.SetLabel(QStringLiteral("2000 cupons, %1 turnos antes; meta: 40 antes <= 1,2 x nenhum")
                       .arg(state.range(0))
                       .toStdString());
}

// The anchor of the closing's start: its nozzle sums, the one statement that reads the shift's
// coupons, bare through the client library on the same database.
void BM_VendasBicosApiDireta(benchmark::State &state)
{
    const int anteriores = int(state.range(0));
    db::Conexao &c = conexaoHistorico(anteriores);
    const auto p = posto::FCarregaParametrosEncerrante(c, QStringLiteral("01"), QStringLiteral("007"));
    const QStringList controles = inicia(c, p).controles;
    posto::ParametrosSql parametros;
    const TextoPosicional t = semNomes(posto::FSqlVendasPorBico(controles, true, parametros));
    ComandoApiDireta cmd(parametrosHistorico(anteriores).banco.toUtf8(), t.sql.constData(),
                         parametrosHistorico(anteriores).senha.toUtf8());
    cmd.texto(t.nomes, "PE", "01");
    cmd.texto(t.nomes, "PG", "007");
    for (qsizetype i = 0; i < controles.size(); ++i) {
        const QByteArray controle = controles.at(i).toUtf8();
        cmd.texto(t.nomes, qPrintable(QStringLiteral("C%1").arg(i)), controle.constData());
        cmd.texto(t.nomes, qPrintable(QStringLiteral("A%1").arg(i)), controle.constData());
    }
    int bicos = 0;
    for (auto _ : state) {
        Firebird::ITransaction *tra = cmd.iniciar();
        bicos = cmd.consultar(tra);
        cmd.confirmar(tra);
    }
    if (bicos != 24)
        state.SkipWithError("as somas não trouxeram os 24 bicos");
    state.SetLabel(
        QStringLiteral("somas dos bicos, comando puro, %1 turnos antes").arg(anteriores).toStdString());
}

} // namespace

BENCHMARK(BM_ComparaEncerramentoHistorico)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VendasBicosApiDireta)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniciaEncerramentoHistorico)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprimeCaixasHistorico)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprimeAnaliticoHistorico)
    ->Arg(0)
    ->Arg(10)
    ->Arg(40)
    ->Arg(200)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ComparaEncerramento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniciaEncerramento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEncerramento)->Unit(benchmark::kMillisecond);
