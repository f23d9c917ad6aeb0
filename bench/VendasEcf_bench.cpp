// The fiscal-printer sales report of a month of 30,000 coupons of two items each (the login
// branch's, with as many of another branch under equal numbers), detail and both summaries, on
// the embedded database generated once beside the program. Target: under 3 s.
#include "bench/BancoGerado.h"
#include "reports/station/VendasEcf.h"

#include <benchmark/benchmark.h>

namespace {

const int kCupons = 30000;

void gera(db::Conexao &c)
{
    c.iniciarTransacao();
    for (const char *sql : {
             "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
             "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
         })
        c.executarDireto(QString::fromLatin1(sql));
    for (int p = 1; p <= 40; ++p)
        c.executar(QStringLiteral(
                       "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES (:P, :D, :G, 0)"),
                   {{QStringLiteral("P"), QStringLiteral("%1").arg(p, 6, 10, QLatin1Char('0'))},
                    {QStringLiteral("D"), QStringLiteral("PRODUTO %1").arg(p)},
                    {QStringLiteral("G"), p <= 4 ? QStringLiteral("001") : QStringLiteral("007")}});
    for (const char *empresa : {"01", "02"})
        for (int n = 1; n <= kCupons; ++n) {
            const QString cupom = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
            const QString pdv = QStringLiteral("%1").arg(n % 4 + 1, 4, 10, QLatin1Char('0'));
            const QDate dia(2012, 3, 1 + n % 30);
            c.executar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, "
                                      "CANCELADO) VALUES (:E, :P, :C, :D, :T, :X)"),
                       {{QStringLiteral("E"), QString::fromLatin1(empresa)},
                        {QStringLiteral("P"), pdv},
                        {QStringLiteral("C"), cupom},
                        {QStringLiteral("D"), dia},
                        {QStringLiteral("T"), n % 2 ? QStringLiteral("01") : QStringLiteral("02")},
                        {QStringLiteral("X"), n % 50 ? db::Valor(QStringLiteral("N")) : db::Nulo}});
            for (int i = 1; i <= 2; ++i)
                c.executar(
                    QStringLiteral("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, "
                                   "QUANTIDADE, VLRUNIT, VLRDESC, HORAMOV) VALUES (:E, :P, :C, :I, :R, "
                                   "'0000', :Q, 5.999, 0, '10:00:00')"),
                    {{QStringLiteral("E"), QString::fromLatin1(empresa)},
                     {QStringLiteral("P"), pdv},
                     {QStringLiteral("C"), cupom},
                     {QStringLiteral("I"), std::int64_t(i)},
                     {QStringLiteral("R"),
                      QStringLiteral("%1").arg((n * i) % 40 + 1, 6, 10, QLatin1Char('0'))},
                     {QStringLiteral("Q"), Decimal(1 + n % 7)}});
        }
    c.confirmarTransacao();
}

// Counts what would be printed, without keeping it.
class PaginaContada : public relatorios::Pagina
{
public:
    bool inicia(const relatorios::Cabecalho &) override { return true; }
    void escreve(const QString &texto, int, bool fimLinha) override
    {
        caracteres += texto.size();
        linhas += fimLinha;
    }
    void finaliza() override {}
    qint64 caracteres = 0, linhas = 0;
};

void BM_VendasEcfMes(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(bancada::FBancoGerado(QStringLiteral("vendasecf-30000.fdb"), gera));
    relatorios::FiltrosVendasEcf f;
    f.cupons.empresaIni = f.cupons.empresaFim = QStringLiteral("01");
    f.cupons.dataIni = QDate(2012, 3, 1);
    f.cupons.dataFim = QDate(2012, 3, 31);
    f.textoIni = QStringLiteral("01/03/2012");
    f.textoFim = QStringLiteral("31/03/2012");
    f.resumoGrupos = f.resumoProdutos = true;
    qint64 linhas = 0;
    for (auto _ : state) {
        PaginaContada p;
        relatorios::PImprimeVendasEcf(c, f, p, {});
        linhas = p.linhas;
    }
    state.counters["linhas"] = double(linhas);
}

} // namespace

BENCHMARK(BM_VendasEcfMes)->Unit(benchmark::kMillisecond)->Iterations(3);
