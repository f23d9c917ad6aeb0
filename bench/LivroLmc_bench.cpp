// The fuel book of one day with the month accumulated, over a month of closings: 4 fuels, 12
// tanks (3 each), 24 nozzles, 90 shift closings (three a day in March), a measurement per tank and
// day and a purchase a day; on the embedded database generated once beside the program. The same
// day and month again after 24 earlier months of closings: the book must not grow with them.
#include "bench/ApiDireta.h"
#include "bench/BancoGerado.h"
#include "shell/nucleo/Globais.h"
#include "station/LivroLmc.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QDate kDia(2012, 3, 15);

void gera(db::Conexao &c, int mesesAntes)
{
    c.iniciarTransacao();
    c.executarDireto(
        QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('100', 'COMPRA', 'S')"));
    db::Comando medicao = c.preparar(QStringLiteral(
        "INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO, HRMEDICAO, LTMEDICAO) "
        "VALUES ('01', :PT, :PD, '03', '22:00', :PL)"));
    db::Comando bico = c.preparar(
        QStringLiteral("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', :PB, :PT)"));
    QStringList bicos;
    for (int p = 1; p <= 4; ++p) {
        const QString prod = QStringLiteral("0000%1").arg(44 + p);
        c.executar(
            QStringLiteral(
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES (:P, :D, '001', 0)"),
            {{QStringLiteral("P"), prod}, {QStringLiteral("D"), QStringLiteral("COMBUSTIVEL %1").arg(p)}});
        for (int t = 1; t <= 3; ++t) {
            const int n = (p - 1) * 3 + t;
            const QString tanque =
                QStringLiteral("%1/%2").arg(p, 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0'));
            c.executar(QStringLiteral(
                           "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD, ATIVO) VALUES ('01', :PT, "
                           ":PP, 'S')"),
                       {{QStringLiteral("PT"), tanque}, {QStringLiteral("PP"), prod}});
            for (int b = 1; b <= 2; ++b) {
                bicos << QStringLiteral("%1/%2")
                             .arg(n, 2, 10, QLatin1Char('0'))
                             .arg(b, 2, 10, QLatin1Char('0'));
                bico.bind(u"PB", bicos.back()).bind(u"PT", tanque).executar();
            }
            for (int d = 0; d < 31; ++d)
                medicao.bind(u"PT", tanque)
                    .bind(u"PD", QDate(2012, 3, 1).addDays(d))
                    .bind(u"PL", Decimal(10000 - d * 100))
                    .executar();
        }
    }
    db::Comando cabecalho = c.preparar(QStringLiteral(
        "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, NUMORD) VALUES ('01', :PD, :PT, :PN)"));
    db::Comando item = c.preparar(QStringLiteral(
        "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
        "PRECOBOMBA, VLRDESC) VALUES ('01', :PD, :PT, :PB, :PI, :PF, 0, 100, 5.899, 0.5)"));
    db::Comando nota = c.preparar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, "
                                                 "CODOPER, DT_ENTRADA) VALUES ('01', '000001', :PN, "
                                                 "'100', :PD)"));
    db::Comando itemNota = c.preparar(QStringLiteral(
        "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE) VALUES ('01', "
        "'000001', :PN, :PP, '0101', 5000)"));
    int numero = 0;
    const QDate marco(2012, 3, 1);
    for (QDate dia = marco.addMonths(-mesesAntes); dia < marco.addDays(30); dia = dia.addDays(1)) {
        const int d = int(marco.daysTo(dia));
        for (int turno = 1; turno <= 3; ++turno) {
            ++numero;
            const QString codTurno = QStringLiteral("%1").arg(turno, 2, 10, QLatin1Char('0'));
            cabecalho.bind(u"PD", dia)
                .bind(u"PT", codTurno)
                .bind(u"PN", QStringLiteral("%1").arg(numero, 10, 10, QLatin1Char('0')))
                .executar();
            for (const QString &b : bicos)
                item.bind(u"PD", dia)
                    .bind(u"PT", codTurno)
                    .bind(u"PB", b)
                    .bind(u"PI", Decimal(numero * 100))
                    .bind(u"PF", Decimal(numero * 100 + 100))
                    .executar();
        }
        if (d < 0)
            continue;
        const QString nf = QStringLiteral("%1").arg(d + 1, 6, 10, QLatin1Char('0'));
        nota.bind(u"PN", nf).bind(u"PD", dia).executar();
        itemNota.bind(u"PN", nf).bind(u"PP", QStringLiteral("0000%1").arg(45 + d % 4)).executar();
    }
    c.confirmarTransacao();
}

const db::Conexao::Parametros &parametrosLmc(int mesesAntes)
{
    static std::map<int, db::Conexao::Parametros> bancos;
    if (!bancos.count(mesesAntes))
        bancos[mesesAntes] = bancada::FBancoGerado(
            mesesAntes ? QStringLiteral("lmc-fechamentos-%1-meses-antes.fdb").arg(mesesAntes)
                       : QStringLiteral("lmc-90-fechamentos.fdb"),
            [mesesAntes](db::Conexao &x) { gera(x, mesesAntes); });
    return bancos.at(mesesAntes);
}

// range(0): months of closings before March; range(1): 1 for the month to its end, 0 up to the day.
void BM_LivroLmcDoDia(benchmark::State &state)
{
    const int mesesAntes = int(state.range(0));
    static std::map<int, std::unique_ptr<db::Conexao>> conexoes;
    std::unique_ptr<db::Conexao> &c = conexoes[mesesAntes];
    if (!c) {
        c = std::make_unique<db::Conexao>();
        c->conectar(parametrosLmc(mesesAntes));
    }
    posto::OpcoesLmc opcoes;
    opcoes.codEmpresa = QStringLiteral("01");
    opcoes.nomeFilial = QStringLiteral("POSTO CENTRAL");
    opcoes.dia = kDia;
    opcoes.mesTodo = state.range(1) != 0;
    opcoes.descontos = true;
    int paginas = 0;
    for (auto _ : state) {
        impressao::TPrintFast pf;
        pf.Preview = true;
        posto::PPreparaLmc(pf);
        pf.FIniciaImpressao();
        const posto::ResultadoLmc r =
            posto::PEscreveLmc(pf, *c, opcoes, posto::FProdutosLmc(*c, {}, QStringLiteral("001")));
        pf.PFinaliza();
        paginas = r.paginas;
        benchmark::DoNotOptimize(pf.textoPreview().size());
    }
    state.counters["paginas"] = paginas;
    state.SetLabel(
        QStringLiteral("4 combustíveis, 12 tanques, 90 fechamentos e %1 meses antes, %2; meta < 0,5 s, "
                       "plano no histórico")
            .arg(mesesAntes)
            .arg(opcoes.mesTodo ? QStringLiteral("mês todo") : QStringLiteral("até o dia"))
            .toStdString());
}

// The anchor of the book: its closing reads, the day's closings and the month's value of each
// fuel, bare through the client library on the same database.
void BM_LivroLmcApiDireta(benchmark::State &state)
{
    const int mesesAntes = int(state.range(0));
    const bool mesTodo = state.range(1) != 0;
    const db::Conexao::Parametros banco = parametrosLmc(mesesAntes);
    const TextoPosicional dia = semNomes(posto::FSqlFechamentosDiaLmc());
    const TextoPosicional mes = semNomes(posto::FSqlValorMesLmc());
    ComandoApiDireta cmdDia(banco.banco.toUtf8(), dia.sql.constData(), banco.senha.toUtf8());
    ComandoApiDireta cmdMes(banco.banco.toUtf8(), mes.sql.constData(), banco.senha.toUtf8());
    const QDate inicio(kDia.year(), kDia.month(), 1);
    const QDate fim = mesTodo ? inicio.addMonths(1).addDays(-1) : kDia;
    int linhas = 0;
    for (auto _ : state) {
        linhas = 0;
        Firebird::ITransaction *traDia = cmdDia.iniciar();
        Firebird::ITransaction *traMes = cmdMes.iniciar();
        for (int p = 0; p < 4; ++p) {
            const QByteArray prod = QStringLiteral("0000%1").arg(45 + p).toUtf8();
            cmdDia.texto(dia.nomes, "PEMPRESA", "01");
            cmdDia.data(dia.nomes, "PDIA", kDia);
            cmdDia.texto(dia.nomes, "PCODPROD", prod.constData());
            linhas += cmdDia.consultar(traDia);
            cmdMes.texto(mes.nomes, "PEMPRESA", "01");
            cmdMes.data(mes.nomes, "PINICIO", inicio);
            cmdMes.data(mes.nomes, "PFIM", fim);
            cmdMes.texto(mes.nomes, "PCODPROD", prod.constData());
            linhas += cmdMes.consultar(traMes);
        }
        cmdDia.confirmar(traDia);
        cmdMes.confirmar(traMes);
    }
    state.counters["linhas"] = linhas;
    state.SetLabel(QStringLiteral("leituras dos fechamentos, comando puro, %1 meses antes, %2")
                       .arg(mesesAntes)
                       .arg(mesTodo ? QStringLiteral("mês todo") : QStringLiteral("até o dia"))
                       .toStdString());
}

} // namespace

BENCHMARK(BM_LivroLmcDoDia)->ArgsProduct({{0, 24}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivroLmcApiDireta)->ArgsProduct({{0, 24}, {0, 1}})->Unit(benchmark::kMillisecond);
