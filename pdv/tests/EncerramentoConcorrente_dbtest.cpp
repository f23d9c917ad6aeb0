#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "pdv/GravacaoPdv.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/tests/support/VendaDigitada.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

using namespace pdv;

namespace {

constexpr auto &kProdutos = teste::kProdutosBalcao;
using teste::produtoDoItem;
using teste::quantidadeDoItem;
constexpr int kProcessos = 4, kVendas = 200, kItens = 5;

Decimal totalDaVenda(int filho, int venda)
{
    Decimal t;
    for (int k = 0; k < kItens; ++k)
        t += quantidadeDoItem(filho, venda, k) * Decimal(10);
    return t;
}
// Each sale pays a cheque of 30.00, receivables in 3 instalments (50.00 to 80.00, so that the
// instalments do not always divide evenly) and the rest in cash with the next note of 50 above it:
// there is always change.
const Decimal kCheque(30);
Decimal receberDaVenda(int filho, int venda)
{
    return Decimal(50 + 10 * ((filho + venda) % 4));
}
Decimal dinheiroDaVenda(int filho, int venda)
{
    const Decimal resto = totalDaVenda(filho, venda) - kCheque - receberDaVenda(filho, venda);
    return Decimal((resto.texto(0).toInt() / 50 + 1) * 50);
}
QString numeroCheque(int filho, int venda)
{
    return QString::number(filho * 10000 + venda + 1);
}

// Where a child leaves the time of each of its sales, one line in milliseconds.
QString arquivoTempos(const QString &banco, int filho)
{
    return QDir::temp().filePath(
        S("encerramento-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
          "('003', 'VENDA A PRAZO', '2', 'S', 'S', 'S', '2')"));
    teste::preparaPrazoAVista(c);
    c.executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '3 VEZES', 3, "
          "0)"));
    c.executar(S("DELETE FROM PARAREC"));
    c.executar(S("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')"));
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    // Keyed through the grid rules: the price comes from the product.
    c.executar(S("UPDATE PRODUTO SET PRECO = 10 WHERE CODPROD IN ('000010', '000011', '000012')"));
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARATLM", "BAIXAESTGRVPDV", "S"},
                                                {"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "CTACXAVDVISTA", "1001"},
                                                {"PARAFAT", "CTACXAVDPRE", "1005"},
                                                {"PARAFAT", "TPDOCPDVN", "PD"},
                                                {"PARACAD", "CHECATOTAISFINALPDV", "S"},
                                                {"PARAPDV", "USACONFCEGAPDV", "S"}})
        teste::parametro(c, tabela, coluna, valor);
    PGaranteNPDV(c, S("01"));
}

} // namespace

namespace {

// A child's sales: five items keyed through the grid rules, each closed in cash with change, a cheque
// due in 30 days and receivables in 3 instalments, through the tabs' writers, timing each from the
// first scan to the commit. With `misturado` the even sales are paid in cash alone and the odd ones
// only saved (F10): both numbered at their end, on the same counter row.
// Every closing and save must commit.
void vendasDoFilho(bool misturado)
{
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    EstadoEncerramento estado;
    CondicaoReceberTab tab;
    tab.tipoDocto = S("PD");
    tab.codCliente = S("00000007");
    tab.codPrazo = S("003");
    tab.dataReceber = QDate(2026, 3, 10);
    ServicoEncerramento servico(*c, sessao);
    registraCheques(servico);
    PRegistraReceber(
        servico, sessao, estado, [&tab] { return tab; }, [] { return false; });
    CamposEncerramento campos;
    campos.codCliente = campos.codClienteCheque = S("00000007");
    campos.codPrazo = S("003");
    campos.tipoDocto = S("PD");
    QFile tempos(arquivoTempos(c->parametros().banco, filho));
    ASSERT_TRUE(tempos.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream saida(&tempos);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        QElapsedTimer relogio;
        relogio.start();
        PedidoAEncerrar p = teste::pedidoAEncerrar("003");
        p.pedido.cabecalho.observacoes[0] = S("CAIXA %1").arg(filho);
        std::vector<std::pair<QString, Decimal>> linhas;
        for (int k = 0; k < kItens; ++k)
            linhas.emplace_back(QString::fromLatin1(kProdutos[produtoDoItem(filho, n, k)]),
                                quantidadeDoItem(filho, n, k));
        try {
            digitacao.digita(p.pedido, linhas);
        } catch (const shell::ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
            continue;
        }
        const Decimal receber = receberDaVenda(filho, n);
        estado = EstadoEncerramento{};
        estado.TotalGeral = p.pedido.totalGeral;
        PValorTroco(estado);
        if (misturado && n % 2 == 1) {
            PedidoAGravar g;
            g.pedido = p.pedido;
            g.gravacao = GravacaoPedido{};
            const ResultadoGravacao r = BtGravarClick(*c, sessao, g);
            if (r.recusada())
                ADD_FAILURE() << r.texto.toStdString();
            saida << relogio.nsecsElapsed() / 1e6 << '\n';
            continue;
        }
        if (misturado) {
            estado.TotalDinheiro = Decimal((p.pedido.totalGeral.texto(0).toInt() / 50 + 1) * 50);
            estado.ValorPago = estado.TotalDinheiro;
            PValorTroco(estado);
            tab.totalReceber = tab.valorRec = Decimal();
            const ResultadoFechamento r = servico.encerra(estado, campos, p, {});
            if (!r.gravado)
                ADD_FAILURE() << r.texto.toStdString();
            saida << relogio.nsecsElapsed() / 1e6 << '\n';
            continue;
        }
        ChequeEncerramento ch;
        ch.Dt_Emissao = S("10/03/2026");
        ch.Dt_Entrada = S("09/04/2026");
        ch.CodCliente = S("00000007");
        ch.CGCCPF = S("12345678901");
        ch.Sacado = S("ANA");
        ch.CodBanco = S("0341");
        ch.NomeBanco = S("BANCO A");
        ch.CodAgen = S("00123");
        ch.Conta = S("4567");
        ch.NumCheque = numeroCheque(filho, n);
        ch.VlrCheque = kCheque;
        estado.ArrayCh.adiciona(ch);
        estado.ChequeInformado = true;
        estado.TotalChPreDatado = kCheque;
        estado.ReceberInformado = true;
        estado.TotalReceber = receber;
        estado.TotalDinheiro = dinheiroDaVenda(filho, n);
        estado.ValorPago = estado.TotalDinheiro + kCheque + receber;
        PValorTroco(estado);
        tab.totalReceber = tab.valorRec = receber;
        const ResultadoFechamento r = servico.encerra(estado, campos, p, {});
        if (!r.gravado)
            ADD_FAILURE() << r.texto.toStdString();
        saida << relogio.nsecsElapsed() / 1e6 << '\n';
    }
}

} // namespace

// A child of the test below.
TEST(EncerramentoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasFechamVendasAoMesmoTempo");
    vendasDoFilho(false);
}

// A child of the mixed test below.
TEST(EncerramentoConcorrente, ProcessoFilhoMisto)
{
    TESTE_SO_COMO_FILHO_DE("DinheiroNumeradoNoFimEntreVendasGravadas");
    vendasDoFilho(true);
}

namespace {

// What serial sales leave and concurrent ones must too: each item's total and share with a blank
// flag, each order's total from its items (its shares adding up to it within their rounding), and
// each product's ledger without a break in its running stock.
const char *kItensForaDoTotal =
    "SELECT COUNT(*) AS N FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND (TOTALITEM IS DISTINCT FROM "
    "ROUND(COALESCE(QUANTIDADE, 0) * (COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0)), 2) OR TOTALRATEADO "
    "IS NULL OR FLAGINTEGRACAO IS DISTINCT FROM ' ')";
const char *kPedidosForaDoTotal =
    "SELECT COUNT(*) AS N FROM PEDIDOC P JOIN (SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, SUM(TOTALITEM) AS "
    "S, "
    "SUM(TOTALRATEADO) AS R FROM PEDIDOI GROUP BY 1, 2, 3) I ON I.CODEMPRESA = P.CODEMPRESA AND "
    "I.TIPOPEDIDO = P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO WHERE P.TIPOPEDIDO = '55' AND "
    "(P.TOTALPEDIDO IS DISTINCT FROM I.S - ROUND(CAST(I.S * COALESCE(P.DESCONTOPERC, 0) / 100 AS "
    "NUMERIC(18,4)) + COALESCE(P.DESCONTOVLR, 0), 2) + COALESCE(P.VLRACRESCIMO, 0) OR ABS(I.R - "
    "P.TOTALPEDIDO) > 0.01 OR P.FLAGINTEGRACAO IS DISTINCT FROM ' ')";
const char *kQuebrasDoRazao =
    "SELECT COUNT(*) AS N FROM (SELECT ESTOQANT, LAG(ESTOQANT) OVER (PARTITION BY CODEMPRESA, CODPROD, "
    "CODGRADE ORDER BY DT_MOVIMENTO, SEQUENCIA) AS ANTERIOR, LAG(IIF(CAST(TIPOMOV AS INTEGER) > 50, "
    "-QUANTIDADE, QUANTIDADE)) OVER (PARTITION BY CODEMPRESA, CODPROD, CODGRADE ORDER BY DT_MOVIMENTO, "
    "SEQUENCIA) AS MOVIDO FROM MVGERAL) WHERE ANTERIOR IS NOT NULL AND ESTOQANT IS DISTINCT FROM ANTERIOR + "
    "MOVIDO";

void quatroCaixas(bool gerador)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    if (gerador)
        teste::parametro(*c, "PARACAD", "USARGENPDV", "S");
    QElapsedTimer todas;
    todas.start();
    teste::rodaFilhos(S("EncerramentoConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kVendas);
    const double segundos = double(todas.nsecsElapsed()) / 1e9;

    const auto conta = [&](const char *sql) {
        return c->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
    };
    const int vendas = kProcessos * kVendas;
    Decimal caixa, receber, vendido[3];
    std::set<QString> cheques;
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kVendas; ++n) {
            caixa += totalDaVenda(f, n) - kCheque - receberDaVenda(f, n);
            receber += receberDaVenda(f, n);
            cheques.insert(numeroCheque(f, n));
            for (int k = 0; k < kItens; ++k)
                vendido[produtoDoItem(f, n, k)] += quantidadeDoItem(f, n, k);
        }
    const struct
    {
        const char *sql;
        int esperado;
    } contagens[] = {
        {"SELECT COUNT(DISTINCT CODPEDIDO) AS N FROM PEDIDOC WHERE FATURADO = 'S'", vendas},
        {"SELECT COUNT(*) AS N FROM ENCEFAT", vendas},
        {"SELECT COUNT(*) AS N FROM LOGPEDIDOENTREGA", vendas},
        {"SELECT COUNT(*) AS N FROM PRETERC", vendas},
        {"SELECT COUNT(*) AS N FROM DOCUREC", 3 * vendas},
        {"SELECT COUNT(*) AS N FROM MOVIREC M JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND D.CODCLIENTE "
         "= "
         "M.CODCLIENTE AND D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO",
         3 * vendas},
        // Each closing record with its order, its cheque, its three titles and one cash entry of its
        // cash less change, all four making up the order's total.
        {"SELECT COUNT(*) AS N FROM ENCEFAT E JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO "
         "= "
         "E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || E.CODPEDIDO "
         "AND "
         "M.DC = 'C' AND M.VALORMOV = E.VLRDINHEIRO - E.VLRTROCO JOIN PRETERC C ON C.NUMDOCORIG = '55' || "
         "E.CODPEDIDO AND C.VLRCHEQUE = E.VLRCHPREDATADO WHERE (SELECT COUNT(*) FROM DOCUREC D WHERE "
         "D.NUMDOCORIG = "
         "'55' || E.CODPEDIDO) = 3 AND (SELECT SUM(D.VALORDOCTO) FROM DOCUREC D WHERE D.NUMDOCORIG = '55' || "
         "E.CODPEDIDO) = E.VLRRECEBER AND E.VLRRECEBER + C.VLRCHEQUE + M.VALORMOV = P.TOTALPEDIDO",
         vendas},
        // Numbered at the sale's end: no title, movement or cheque keeps the provisional key.
        {"SELECT COUNT(*) AS N FROM DOCUREC WHERE NUMDOCORIG NOT SIMILAR TO '55[0-9]{8}' OR CODDOCTO NOT "
         "STARTING WITH NUMDOCORIG",
         0},
        {"SELECT COUNT(*) AS N FROM MOVIREC M WHERE NOT EXISTS (SELECT 1 FROM DOCUREC D WHERE D.CODEMPRESA = "
         "M.CODEMPRESA AND D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO AND D.CODCLIENTE = "
         "M.CODCLIENTE)",
         0},
        {"SELECT COUNT(*) AS N FROM PRETERC WHERE HISTORICO NOT STARTING WITH 'Ref.PDV ' || "
         "SUBSTRING(NUMDOCORIG "
         "FROM 3) || ' '",
         0},
        {kItensForaDoTotal, 0},
        {kPedidosForaDoTotal, 0},
        {kQuebrasDoRazao, 0},
    };
    for (const auto &k : contagens) {
        SCOPED_TRACE(k.sql);
        EXPECT_EQ(conta(k.sql), k.esperado);
    }
    const db::Linha numeros =
        c->consultar(
             S("SELECT COUNT(*) AS N, COUNT(DISTINCT CODPEDIDO) AS U, MIN(CAST(CODPEDIDO AS BIGINT)) AS "
               "MENOR, MAX(CAST(CODPEDIDO AS BIGINT)) AS MAIOR FROM PEDIDOC WHERE TIPOPEDIDO = '55'"))
            .primeira();
    EXPECT_EQ(numeros.inteiro(u"N"), vendas);
    EXPECT_EQ(numeros.inteiro(u"U"), vendas);
    if (!gerador) {
        EXPECT_EQ(numeros.inteiro(u"MENOR"), 1);
        EXPECT_EQ(numeros.inteiro(u"MAIOR"), vendas);
    }
    const db::Linha m =
        c->consultar(S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS O FROM MOVIMEN")).primeira();
    EXPECT_EQ(m.inteiro(u"N"), vendas);
    EXPECT_EQ(m.inteiro(u"O"), vendas);
    std::set<QString> gravados;
    for (const db::Linha &l : c->consultar(S("SELECT NUMCHEQUE FROM PRETERC")))
        gravados.insert(l.texto(u"NUMCHEQUE").trimmed());
    EXPECT_EQ(gravados, cheques);
    EXPECT_EQ(c->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V"), receber);

    EXPECT_EQ(
        c->consultar(S("SELECT SUM(IIF(DC = 'C', VALORMOV, -VALORMOV)) AS V FROM MOVIMEN WHERE CODEMPRESA "
                       "= '01' AND CONTACX = '1001'"))
            .primeira()
            .decimal(u"V"),
        caixa);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(kProdutos[p]);
        EXPECT_EQ(c->consultar(S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01'"),
                               {{S("P"), QString::fromLatin1(kProdutos[p])}})
                      .primeira()
                      .decimal(u"ESTOQUE"),
                  Decimal() - vendido[p]);
        EXPECT_EQ(c->consultar(S("SELECT SUM(QUANTIDADE) AS Q FROM MVGERAL WHERE CODPROD = :P"),
                               {{S("P"), QString::fromLatin1(kProdutos[p])}})
                      .primeira()
                      .decimal(u"Q"),
                  vendido[p]);
    }

    std::vector<double> ms;
    for (int f = 0; f < kProcessos; ++f) {
        QFile arquivo(arquivoTempos(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QByteArray &l : arquivo.readAll().split('\n'))
            if (!l.trimmed().isEmpty())
                ms.push_back(l.toDouble());
        arquivo.remove();
    }
    ASSERT_EQ(ms.size(), std::size_t(vendas));
    std::sort(ms.begin(), ms.end());
    const double p50 = ms[ms.size() / 2], p95 = ms[ms.size() * 95 / 100];
    std::cout << "venda de 5 itens, digitação até o commit, 4 caixas, " << (gerador ? "gerador" : "NPDV")
              << ": p50 " << p50 << " ms, p95 " << p95 << " ms, máx " << ms.back() << " ms, "
              << double(vendas) / segundos << " vendas/s\n";
    ::testing::Test::RecordProperty(gerador ? "p95_ms_gerador" : "p95_ms", std::to_string(p95));
}

} // namespace

// Four counters key and close their sales at once through the server, with either numbering of
// the orders: every sale has its order, closing record, cheque, three titles with their movements,
// cash entry and delivery log row; each sale's titles, cheque and cash make up its total; the cash is
// exactly what was taken; each product's stock dropped by exactly what was sold. The order numbers
// are unique, and from the branch's counter row without a gap. The time of one sale's keying to
// commit and the sales per second are reported (goal: p95 under 50 ms).
TEST(EncerramentoConcorrente, QuatroCaixasFechamVendasAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    for (const bool gerador : {false, true}) {
        SCOPED_TRACE(gerador ? "gerador" : "linha do NPDV");
        quatroCaixas(gerador);
    }
}

// Four counters at once through the server, every other sale paid in cash alone and the others only
// saved: the closings and the saves are written under a provisional key and numbered at their end,
// on the same counter row (both take it before the grades). The numbers are unique
// and without a gap, no row keeps a provisional key, every closing has its closing record, delivery log
// row and cash entry of its cash less change, and the stock and ledger hold exactly what was sold.
TEST(EncerramentoConcorrente, DinheiroNumeradoNoFimEntreVendasGravadas)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("EncerramentoConcorrente.ProcessoFilhoMisto"), banco.parametros().banco, kProcessos,
                      kVendas);
    const int vendas = kProcessos * kVendas, fechadas = vendas / 2;
    Decimal vendido[3];
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kVendas; ++n)
            for (int k = 0; k < kItens; ++k)
                vendido[produtoDoItem(f, n, k)] += quantidadeDoItem(f, n, k);
    const struct
    {
        const char *sql;
        int esperado;
    } contagens[] = {
        {"SELECT COUNT(*) AS N FROM PEDIDOC WHERE TIPOPEDIDO = '55'", vendas},
        {"SELECT COUNT(DISTINCT CODPEDIDO) AS N FROM PEDIDOC WHERE TIPOPEDIDO = '55'", vendas},
        {"SELECT MIN(CAST(CODPEDIDO AS BIGINT)) AS N FROM PEDIDOC WHERE TIPOPEDIDO = '55'", 1},
        {"SELECT MAX(CAST(CODPEDIDO AS BIGINT)) AS N FROM PEDIDOC WHERE TIPOPEDIDO = '55'", vendas},
        {"SELECT COUNT(*) AS N FROM PEDIDOC WHERE TIPOPEDIDO = '55' AND FATURADO = 'S'", fechadas},
        {"SELECT COUNT(*) AS N FROM ENCEFAT E JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO "
         "= "
         "E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO AND P.FATURADO = 'S'",
         fechadas},
        {"SELECT COUNT(*) AS N FROM LOGPEDIDOENTREGA L JOIN PEDIDOC P ON P.CODEMPRESA = L.CODEMPRESA AND "
         "P.TIPOPEDIDO = L.TIPOPEDIDO AND P.CODPEDIDO = L.CODPEDIDO",
         fechadas},
        {"SELECT COUNT(*) AS N FROM ENCEFAT E JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || E.CODPEDIDO AND M.DC "
         "= "
         "'C' AND M.VALORMOV = E.VLRDINHEIRO - E.VLRTROCO AND M.HISTORICO STARTING WITH 'Ref.PDV: 00' || "
         "E.CODPEDIDO",
         fechadas},
        {"SELECT COUNT(*) AS N FROM MOVIMEN", fechadas},
        {"SELECT COUNT(*) AS N FROM PEDIDOI I WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE P.CODEMPRESA = "
         "I.CODEMPRESA AND P.TIPOPEDIDO = I.TIPOPEDIDO AND P.CODPEDIDO = I.CODPEDIDO)",
         0},
        {"SELECT COUNT(*) AS N FROM MVGERAL M WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE P.CODEMPRESA = "
         "M.CODEMPRESA AND P.TIPOPEDIDO = '55' AND P.CODPEDIDO = M.DOCUMENTO)",
         0},
        {kItensForaDoTotal, 0},
        {kPedidosForaDoTotal, 0},
        {kQuebrasDoRazao, 0},
    };
    for (const auto &k : contagens) {
        SCOPED_TRACE(k.sql);
        EXPECT_EQ(c->consultar(QString::fromUtf8(k.sql)).primeira().inteiro(u"N"), k.esperado);
    }
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(kProdutos[p]);
        const db::ListaParametros produto{{S("P"), QString::fromLatin1(kProdutos[p])}};
        EXPECT_EQ(
            c->consultar(S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01'"), produto)
                .primeira()
                .decimal(u"ESTOQUE"),
            Decimal() - vendido[p]);
        EXPECT_EQ(c->consultar(S("SELECT SUM(QUANTIDADE) AS Q FROM MVGERAL WHERE CODPROD = :P"), produto)
                      .primeira()
                      .decimal(u"Q"),
                  vendido[p]);
    }
    for (int f = 0; f < kProcessos; ++f)
        QFile::remove(arquivoTempos(banco.parametros().banco, f));
}
