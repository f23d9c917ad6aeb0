// The sale the cashier feels: a 50-item counter sale keyed through the grid rules (each scan
// resolved with its price, each line's stock checked, the whole order checked as F12 checks it) and
// closed in cash with change, from the first scan to the commit of the closing (order, stock,
// closing record, cash entry, integration and delivery log rows). Goal: under 200 ms, on the
// embedded database and, in the second pass, through the server on loopback. The second benchmark
// closes the same sale in cash, one pre-dated cheque and receivables in 3 instalments.
#include "bench/VendaBalcao.h"
#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/tests/support/VendaDigitada.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

db::Conexao &conexao()
{
    static const db::Conexao::Parametros banco =
        bancada::FBancoGerado(QStringLiteral("encerramento-pdv-prazo.fdb"), [](db::Conexao &c) {
            bancada::preparaBalcao(c);
            c.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, "
                                      "GERAREC, INTCXA) VALUES ('001', 'VENDA', '2', 'S', 'S', 'N', '2')"));
            c.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, "
                                      "GERAREC, INTCXA) VALUES ('003', 'VENDA A PRAZO', '2', 'S', 'S', 'S', "
                                      "'2')"));
            c.executar(
                QStringLiteral("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) "
                               "VALUES ('000', 'A VISTA', 0, 0) MATCHING (CODPRAZO)"));
            c.executar(
                QStringLiteral("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) "
                               "VALUES ('003', '3 VEZES', 3, 0) MATCHING (CODPRAZO)"));
            c.executar(QStringLiteral("DELETE FROM PARAREC"));
            c.executar(QStringLiteral("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')"));
            c.executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', "
                                      "'2026-01-01', 0)"));
            c.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', "
                                      "'2026-03-01', '2026-03-31')"));
            bancada::parametroBalcao(c, "PARATLM", "BAIXAESTGRVPDV", "S");
            bancada::parametroBalcao(c, "PARAFAT", "NUMERARPDVAUTO", "S");
            bancada::parametroBalcao(c, "PARAFAT", "CTACXAVDVISTA", "1001");
            bancada::parametroBalcao(c, "PARAFAT", "CTACXAVDPRE", "1005");
            bancada::parametroBalcao(c, "PARAFAT", "TPDOCPDVN", "PD");
            bancada::parametroBalcao(c, "PARACAD", "CHECATOTAISFINALPDV", "S");
            bancada::parametroBalcao(c, "PARACAD", "USARLOG", "S");
            bancada::parametroBalcao(c, "PARAPDV", "USACONFCEGAPDV", "S");
        });
    static db::Conexao c;
    bancada::conectaBalcao(c, banco);
    return c;
}

// The 50 lines of the sale: quantities 1 to 3 at 10.00, 990.00 in all.
std::vector<std::pair<QString, Decimal>> linhasVenda()
{
    std::vector<std::pair<QString, Decimal>> linhas;
    for (int i = 0; i < 50; ++i)
        linhas.emplace_back(QStringLiteral("%1").arg(i * 19 % 1000, 6, 10, QLatin1Char('0')),
                            Decimal(1 + i % 3));
    return linhas;
}

pdv::PedidoAEncerrar pedidoDigitado(teste::DigitacaoVenda &digitacao,
                                    const std::vector<std::pair<QString, Decimal>> &linhas, const char *oper)
{
    pdv::PedidoAEncerrar p;
    pdv::CabecalhoPedido &h = p.pedido.cabecalho;
    h.codCliente = QStringLiteral("00000007");
    h.nomeCliente = QStringLiteral("ANA");
    h.codOper = QString::fromLatin1(oper);
    h.codVendedor = QStringLiteral("0001");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {{}, {}, {}};
    digitacao.digita(p.pedido, linhas);
    return p;
}

void BM_VendaCinquentaItensDigitadaEEncerrada(benchmark::State &s)
{
    db::Conexao &c = conexao();
    const shell::Sessao sessao = bancada::sessaoBalcao();
    const auto linhas = linhasVenda();
    teste::DigitacaoVenda digitacao(c, QStringLiteral("01"));
    pdv::ServicoEncerramento servico(c, sessao);
    for (auto _ : s) {
        pdv::PedidoAEncerrar p = pedidoDigitado(digitacao, linhas, "001");
        pdv::PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = p.pedido.totalGeral;
        pg.totalDinheiro = pg.valorPago = p.pedido.totalGeral + Decimal(50);
        pg.troco = Decimal(50);
        pg.pagamentoAVista = true;
        pg.codCliente = QStringLiteral("00000007");
        const pdv::ResultadoFechamento r = servico.encerra(pg, p, {});
        if (!r.gravado) {
            s.SkipWithError(qPrintable(r.texto));
            break;
        }
    }
    s.counters["meta_ms"] = 200;
    s.SetLabel(bancada::peloServidor() ? "meta < 200 ms (50 itens, dinheiro, servidor)"
                                       : "meta < 200 ms (50 itens, dinheiro, embutido)");
}

std::int64_t contagem(db::Conexao &c, const QString &sql, const QString &chave)
{
    return c.consultar(sql, {{QStringLiteral("K"), chave}}).primeira().inteiro(u"N");
}

// The last closing's rows, checked once after the timing: one of each and 3 instalments.
void confereMisto(db::Conexao &c, const QString &numero)
{
    const QString orig = QStringLiteral("55") + numero;
    struct Conferencia
    {
        const char *sql;
        std::int64_t esperado;
        bool pedido = false; // keyed by the order number, not by NUMDOCORIG
    } conferencias[] = {
        {"SELECT COUNT(*) AS N FROM ENCEFAT WHERE CODEMPRESA = '01' AND CODPEDIDO = :K", 1, true},
        {"SELECT COUNT(*) AS N FROM PRETERC WHERE NUMDOCORIG = :K", 1},
        {"SELECT COUNT(*) AS N FROM DOCUREC WHERE NUMDOCORIG = :K", 3},
        {"SELECT COUNT(*) AS N FROM MOVIREC m JOIN DOCUREC d ON d.CODEMPRESA = m.CODEMPRESA AND d.CODCLIENTE "
         "= "
         "m.CODCLIENTE AND d.TIPODOCTO = m.TIPODOCTO AND d.CODDOCTO = m.CODDOCTO WHERE d.NUMDOCORIG = :K",
         3},
        {"SELECT COUNT(*) AS N FROM MOVIMEN WHERE NUMDOCORIG = :K", 1},
    };
    for (const Conferencia &k : conferencias) {
        const std::int64_t n = contagem(c, QString::fromLatin1(k.sql), k.pedido ? numero : orig);
        if (n != k.esperado)
            throw std::runtime_error(std::string(k.sql) + " -> " + std::to_string(n));
    }
}

// The same sale paid 500.00 in cash (50.00 change), 200.00 by a cheque due in 30 days and 300.00 in
// receivables on term 003 (three of 100.00).
void BM_VendaCinquentaItensChequeEReceber(benchmark::State &s)
{
    db::Conexao &c = conexao();
    const shell::Sessao sessao = bancada::sessaoBalcao();
    const auto linhas = linhasVenda();
    teste::DigitacaoVenda digitacao(c, QStringLiteral("01"));
    pdv::EstadoEncerramento estado;
    pdv::CondicaoReceberTab tab;
    tab.tipoDocto = QStringLiteral("PD");
    tab.codCliente = QStringLiteral("00000007");
    tab.codPrazo = QStringLiteral("003");
    tab.dataReceber = QDate(2026, 3, 10);
    pdv::ServicoEncerramento servico(c, sessao);
    pdv::registraCheques(servico);
    pdv::PRegistraReceber(
        servico, sessao, estado, [&tab] { return tab; }, [] { return false; });
    pdv::CamposEncerramento campos;
    campos.codCliente = campos.codClienteCheque = QStringLiteral("00000007");
    campos.codPrazo = QStringLiteral("003");
    campos.tipoDocto = QStringLiteral("PD");
    // The database outlives the runs: cheque numbers go on from the last one written.
    std::int64_t cheque =
        c.consultar(QStringLiteral("SELECT COALESCE(MAX(CAST(NUMCHEQUE AS BIGINT)), 0) AS N FROM PRETERC"))
            .primeira()
            .inteiro(u"N");
    QString numero;
    for (auto _ : s) {
        pdv::PedidoAEncerrar p = pedidoDigitado(digitacao, linhas, "003");
        estado = pdv::EstadoEncerramento{};
        estado.TotalGeral = p.pedido.totalGeral;
        pdv::PValorTroco(estado);
        pdv::ChequeEncerramento ch;
        ch.Dt_Emissao = QStringLiteral("10/03/2026");
        ch.Dt_Entrada = QStringLiteral("09/04/2026");
        ch.CodCliente = QStringLiteral("00000007");
        ch.CGCCPF = QStringLiteral("12345678901");
        ch.Sacado = QStringLiteral("ANA");
        ch.CodBanco = QStringLiteral("0341");
        ch.NomeBanco = QStringLiteral("BANCO A");
        ch.CodAgen = QStringLiteral("00123");
        ch.Conta = QStringLiteral("4567");
        ch.NumCheque = QString::number(++cheque);
        ch.VlrCheque = Decimal(200);
        estado.ArrayCh.adiciona(ch);
        estado.ChequeInformado = true;
        estado.TotalChPreDatado = Decimal(200);
        estado.ReceberInformado = true;
        estado.TotalReceber = Decimal(300);
        estado.TotalDinheiro = Decimal(550);
        estado.ValorPago = Decimal(1050);
        pdv::PValorTroco(estado);
        tab.totalReceber = tab.valorRec = Decimal(300);
        const pdv::ResultadoFechamento r = servico.encerra(estado, campos, p, {});
        if (!r.gravado) {
            s.SkipWithError(qPrintable(r.texto));
            return;
        }
        numero = r.numero;
    }
    try {
        confereMisto(c, numero);
    } catch (const std::exception &e) {
        s.SkipWithError(e.what());
        return;
    }
    s.counters["meta_ms"] = 200;
    s.SetLabel(bancada::peloServidor() ? "meta < 200 ms (50 itens, dinheiro+cheque+receber 3x, servidor)"
                                       : "meta < 200 ms (50 itens, dinheiro+cheque+receber 3x, embutido)");
}

} // namespace

BENCHMARK(BM_VendaCinquentaItensDigitadaEEncerrada)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VendaCinquentaItensChequeEReceber)->Unit(benchmark::kMillisecond)->MinTime(2.0);
