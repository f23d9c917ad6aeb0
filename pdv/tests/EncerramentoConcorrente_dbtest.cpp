#include "pdv/closing/ClosingService.h"

#include "pdv/NumeracaoPedido.h"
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
// Paid with the next note of 50 above the total: there is always change.
Decimal dinheiroDaVenda(int filho, int venda)
{
    return Decimal((totalDaVenda(filho, venda).texto(0).toInt() / 50 + 1) * 50);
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
          "('001', 'VENDA', '2', 'S', 'S', 'N', '2')"));
    teste::preparaPrazoAVista(c);
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    // Keyed through the grid rules: the price comes from the product.
    c.executar(S("UPDATE PRODUTO SET PRECO = 10 WHERE CODPROD IN ('000010', '000011', '000012')"));
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARATLM", "BAIXAESTGRVPDV", "S"},
                                                {"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "CTACXAVDVISTA", "1001"},
                                                {"PARACAD", "CHECATOTAISFINALPDV", "S"},
                                                {"PARAPDV", "USACONFCEGAPDV", "S"}})
        teste::parametro(c, tabela, coluna, valor);
    PGaranteNPDV(c, S("01"));
}

} // namespace

// A child of the test below: keys its sales of five items through the grid rules and closes each in
// cash with change, timing each from the first scan to the commit. Every closing must commit.
TEST(EncerramentoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasFechamVendasAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    ClosingService servico(*c, sessao);
    QFile tempos(arquivoTempos(c->parametros().banco, filho));
    ASSERT_TRUE(tempos.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream saida(&tempos);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        QElapsedTimer relogio;
        relogio.start();
        PedidoAEncerrar p;
        CabecalhoPedido &h = p.pedido.cabecalho;
        h.codCliente = S("00000007");
        h.nomeCliente = S("ANA");
        h.codOper = S("001");
        h.codVendedor = S("0001");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {S("CAIXA %1").arg(filho), {}, {}};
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
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = p.pedido.totalGeral;
        pg.totalDinheiro = pg.valorPago = dinheiroDaVenda(filho, n);
        pg.troco = pg.totalDinheiro - pg.totalGeral;
        pg.pagamentoAVista = true;
        pg.codCliente = S("00000007");
        const ResultadoFechamento r = servico.close(pg, p, {});
        if (!r.gravado)
            ADD_FAILURE() << r.texto.toStdString();
        saida << relogio.nsecsElapsed() / 1e6 << '\n';
    }
}

// Four counters key and close their sales at once through the server: every sale has its order,
// closing record, cash entry and delivery log row; the cash is exactly what was sold; each
// product's stock dropped by exactly what was sold. The time of one sale's keying to commit is
// reported (goal: p95 under 50 ms).
TEST(EncerramentoConcorrente, QuatroCaixasFechamVendasAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("EncerramentoConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kVendas);

    const auto conta = [&](const char *sql) {
        return c->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
    };
    const int vendas = kProcessos * kVendas;
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT CODPEDIDO) AS N FROM PEDIDOC WHERE FATURADO = 'S'"), vendas);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ENCEFAT"), vendas);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM LOGPEDIDOENTREGA"), vendas);
    // Each closing record with its order and one cash entry of its cash less change.
    EXPECT_EQ(
        conta("SELECT COUNT(*) AS N FROM ENCEFAT E JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND "
              "P.TIPOPEDIDO = E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO JOIN MOVIMEN M ON M.NUMDOCORIG = "
              "'55' || E.CODPEDIDO AND M.DC = 'C' AND M.VALORMOV = E.VLRDINHEIRO - E.VLRTROCO"),
        vendas);
    const db::Linha m =
        c->consultar(S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS O FROM MOVIMEN")).primeira();
    EXPECT_EQ(m.inteiro(u"N"), vendas);
    EXPECT_EQ(m.inteiro(u"O"), vendas);

    Decimal caixa, vendido[3];
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kVendas; ++n) {
            caixa += totalDaVenda(f, n);
            for (int k = 0; k < kItens; ++k)
                vendido[produtoDoItem(f, n, k)] += quantidadeDoItem(f, n, k);
        }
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
    std::cout << "venda de 5 itens, digitação até o commit, 4 caixas: p50 " << p50 << " ms, p95 " << p95
              << " ms, máx " << ms.back() << " ms\n";
    RecordProperty("p95_ms", std::to_string(p95));
}
