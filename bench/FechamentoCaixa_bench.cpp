// The cash closing of a month with every section: 4 shifts a day in March, 12 nozzles on 4 tanks,
// 30,000 coupons paid every way (cards and CTF with their receivables, cheques at sight and
// pre-dated, tickets, freight letters, agreements with their orders), the shift's exchanges and
// receipts; on the embedded database generated once beside the program. Goal under 5 s, with the
// coupons' documents read by section, never coupon by coupon.
#include "bench/BancoGerado.h"
#include "reports/station/FechamentoCaixa.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCupons = 30000;

QString z(int n, int largura)
{
    return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0'));
}

void gera(db::Conexao &c)
{
    c.iniciarTransacao();
    for (const char *sql : {
             "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
             "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
             "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('007', '01', 'OLEOS')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA', '001', "
             "0)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000002', 'DIESEL', '001', "
             "0)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO, GRADE) "
             "VALUES ('000050', 'OLEO', '007', '01', 0)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'MARIA DA SILVA')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'BRUNO')",
             "INSERT INTO PARAMECF (CODEMPRESA, TPDOCCARTAO, TPDOCCONVENIO, TPDOCCTF) VALUES ('01', 'CC', "
             "'CV', 'CT')",
         })
        c.executar(QString::fromLatin1(sql));
    for (int t = 1; t <= 4; ++t) {
        c.executar(
            QStringLiteral("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES (:T, :D)"),
            {{QStringLiteral("T"), z(t, 2)}, {QStringLiteral("D"), QStringLiteral("TURNO %1").arg(t)}});
        c.executar(
            QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', :T, :P)"),
            {{QStringLiteral("T"), z(t, 2)},
             {QStringLiteral("P"), t <= 2 ? QStringLiteral("000001") : QStringLiteral("000002")}});
    }
    for (int b = 1; b <= 12; ++b)
        c.executar(
            QStringLiteral("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', :B, :T)"),
            {{QStringLiteral("B"), z(b, 2)}, {QStringLiteral("T"), z((b - 1) / 3 + 1, 2)}});
    db::Comando fechamI = c.preparar(QStringLiteral(
        "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
        "PRECOBOMBA, VLRDESC) VALUES ('01', :D, :T, :B, 1000, 1400, 0, 400, 5.899, 0.5)"));
    db::Comando fechamP = c.preparar(
        QStringLiteral("INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, "
                       "VLRUNIT, VLRDESC, "
                       "TOTALITEM, FLAG) VALUES ('01', :D, :T, :P, '0000', 2400, 5.899, 3, 14154.6, :F)"));
    db::Comando fechamC = c.preparar(QStringLiteral(
        "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, TOTCAIXA, TOTMOVIMENTO) "
        "VALUES ('01', :D, :T, 20000, 28300, 28309.2)"));
    db::Comando turno = c.preparar(QStringLiteral(
        "INSERT INTO MVTURNO (CODEMPRESA, NUMORD, DTMOVIMENTO, CODTURNO, CODVENDEDOR, CONTROLE) "
        "VALUES ('01', :N, :D, :T, :V, :C)"));
    db::Comando cupom = c.preparar(QStringLiteral(
        "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCARTAO, VLRCHEQUE, "
        "VLRCHPREDATADO, VLRTICKET, VLRCARTAFRETE, VLRCTF, VLRCONVENIO, VLRDINHEIRO) "
        "VALUES ('01', :PDV, :CUPOM, :C, '00000123', 'ABC1234', :K, :Q, :PD, :TK, :CF, :CT, :CV, :DI)"));
    db::Comando docu = c.preparar(QStringLiteral(
        "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
        "VALUES ('01', :T, :C, :O, '00000123', 50)"));
    db::Comando cheque = c.preparar(QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, "
                                                   "CONTA, NUMCHEQUE, NUMDOCORIG, SACADO, NOMEBANCO, "
                                                   "VLRCHEQUE, DT_EMISSAO, DT_ENTRADA) VALUES ('01', '001', "
                                                   "'0001', '1', :N, :O, 'MARIA', 'BANCO', 50, :D, "
                                                   ":E)"));
    db::Comando carta = c.preparar(QStringLiteral(
        "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCORIG, NUMDOCUMENTO, CODCLIENTE, VLRCARTAFRETE) "
        "VALUES ('01', :O, :N, '00000123', 50)"));
    db::Comando pedido = c.preparar(QStringLiteral(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
        "VALUES ('01', '56', :P, :D, :T, '00000123')"));
    db::Comando itemPedido = c.preparar(QStringLiteral(
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
        "PRECOUNIT, TOTALRATEADO) VALUES ('01', '56', :P, '00000123', :R, '0000', 8.476, 5.899, 50)"));
    db::Comando troca = c.preparar(QStringLiteral(
        "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, VLRCARTAO, VLRCHEQUE, VLRCARTAFRETE) "
        "VALUES ('01', :C, :N, 20, 20, 20)"));
    const QDate marco(2012, 3, 1);
    const int porTurno = kCupons / (31 * 4) + 1;
    int numero = 0, doc = 0;
    for (int d = 0; d < 31; ++d) {
        const QDate dia = marco.addDays(d);
        for (int t = 1; t <= 4; ++t) {
            const QString codTurno = z(t, 2);
            const QString controle = z(d * 4 + t, 10);
            for (int b = 1; b <= 12; ++b)
                fechamI.bind(u"D", dia).bind(u"T", codTurno).bind(u"B", z(b, 2)).executar();
            for (const char *p : {"000001", "000002", "000050"})
                fechamP.bind(u"D", dia)
                    .bind(u"T", codTurno)
                    .bind(u"P", QLatin1String(p))
                    .bind(u"F", QLatin1String(p[5] == '0' ? "N" : "*"))
                    .executar();
            fechamC.bind(u"D", dia).bind(u"T", codTurno).executar();
            for (const char *v : {"0001", "0002"})
                turno.bind(u"N", controle)
                    .bind(u"D", dia)
                    .bind(u"T", codTurno)
                    .bind(u"V", QLatin1String(v))
                    .bind(u"C", controle)
                    .executar();
            troca.bind(u"C", controle).bind(u"N", z(900000 + d * 4 + t, 10)).executar();
            for (int i = 0; i < porTurno && numero < kCupons; ++i) {
                ++numero;
                const QString pdv = QStringLiteral("00") + z(numero / 999999 + 1, 2),
                              num = z(numero % 999999, 6);
                const QString origem = QStringLiteral("56") + pdv.mid(2, 2) + num;
                const int forma = numero % 10;
                const auto valor = [&](int f) { return Decimal(forma == f ? 50 : 0); };
                cupom.bind(u"PDV", pdv)
                    .bind(u"CUPOM", num)
                    .bind(u"C", controle)
                    .bind(u"K", valor(0) + valor(1) + valor(2))
                    .bind(u"Q", valor(3))
                    .bind(u"PD", valor(4))
                    .bind(u"TK", valor(5))
                    .bind(u"CF", valor(6))
                    .bind(u"CT", valor(7))
                    .bind(u"CV", valor(8))
                    .bind(u"DI", valor(9))
                    .executar();
                if (forma <= 2 || forma == 7)
                    docu.bind(u"T", QLatin1String(forma == 7 ? "CT" : "CC"))
                        .bind(u"C", z(++doc, 8))
                        .bind(u"O", origem)
                        .executar();
                if (forma == 3 || forma == 4)
                    for (int k = 1; k <= (forma == 4 ? 2 : 1); ++k)
                        cheque.bind(u"N", z(numero * 10 + k, 8))
                            .bind(u"O", origem + QString::number(k))
                            .bind(u"D", dia)
                            .bind(u"E", forma == 3 ? dia : dia.addDays(30 * k))
                            .executar();
                if (forma == 6)
                    carta.bind(u"O", pdv + num).bind(u"N", z(numero, 10)).executar();
                const QString codPedido = pdv.mid(2, 2) + num;
                pedido.bind(u"P", codPedido).bind(u"D", dia).bind(u"T", codTurno).executar();
                itemPedido.bind(u"P", codPedido)
                    .bind(u"R", QLatin1String(forma == 8 ? "000001" : "000050"))
                    .executar();
            }
        }
    }
    c.confirmarTransacao();
}

class PaginaContada : public relatorios::Pagina
{
public:
    bool inicia(const relatorios::Cabecalho &) override { return true; }
    void escreve(const QString &texto, int, bool fimLinha) override
    {
        bytes += texto.size();
        linhas += fimLinha ? 1 : 0;
    }
    void finaliza() override {}
    void finalizaSemQuebra() override {}
    void novaPagina() override {}
    void defineTitulo1(const QString &) override {}
    qsizetype bytes = 0;
    int linhas = 0;
};

void BM_FechamentoCaixaMes(benchmark::State &state)
{
    static std::unique_ptr<db::Conexao> c;
    if (!c) {
        c = std::make_unique<db::Conexao>();
        c->conectar(bancada::FBancoGerado(QStringLiteral("fechamento-caixa-30000-cupons.fdb"), gera));
    }
    relatorios::FiltrosFechamentoCaixa f;
    f.empresa = QStringLiteral("01");
    f.dataIni = QDate(2012, 3, 1);
    f.dataFim = QDate(2012, 3, 31);
    f.textoIni = QStringLiteral("01/03/2012");
    f.textoFim = QStringLiteral("31/03/2012");
    f.grupoCombustivel = QStringLiteral("001");
    f.vendas = f.detalharPagamentos = f.vendedores = f.grupos = f.vendaPrazos = f.acrescimos = true;
    f.analitico = state.range(0) != 0;
    int linhas = 0;
    for (auto _ : state) {
        PaginaContada p;
        relatorios::PImprimeFechamentoCaixa(*c, f, p, {});
        linhas = p.linhas;
        benchmark::DoNotOptimize(p.bytes);
    }
    state.counters["linhas"] = linhas;
    state.SetLabel(
        QStringLiteral("mês de 4 turnos por dia, 12 bicos, %1 cupons, todas as seções (%2); meta < 5 s")
            .arg(kCupons)
            .arg(f.analitico ? QStringLiteral("analítico") : QStringLiteral("sintético"))
            .toStdString());
}

} // namespace

BENCHMARK(BM_FechamentoCaixaMes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
