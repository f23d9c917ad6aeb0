#include "pdv/GravacaoPdv.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <set>

using namespace pdv;

namespace {

constexpr auto &kProdutos = teste::kProdutosBalcao;
using teste::produtoDoItem;
using teste::quantidadeDoItem;
constexpr int kProcessos = 4, kPedidos = 200, kItens = 5;
const Decimal kEstoqueInicial; // a new grade starts empty; the sale may take it below zero

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
          "('001', 'VENDA', '2', 'S', 'S', 'S', '2')"));
    // F11 bills at once: a cash sale, booked in the branch's cash.
    teste::preparaPrazoAVista(c);
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARATLM", "BAIXAESTGRVPDV", "S"},
                                                {"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "FATURARPDVNOF11", "S"},
                                                {"PARAFAT", "CTACXAVDVISTA", "1001"},
                                                {"PARACAD", "LIQUIDARDOCAVISTAREC", "2"}})
        teste::parametro(c, tabela, coluna, valor);
    PGaranteNPDV(c, S("01"));
}

// The order `n` of child `filho`: five items of 10.00 on the three products, for cash.
PedidoAGravar pedidoDoFilho(int filho, int n, int itens)
{
    PedidoAGravar g;
    CabecalhoPedido &h = g.pedido.cabecalho;
    h.codCliente = S("00000007");
    h.nomeCliente = S("ANA");
    h.codOper = S("001");
    h.codVendedor = S("0001");
    h.codPrazo = S("000");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {S("MAQUINA %1").arg(filho), {}, {}};
    for (int k = 0; k < itens; ++k) {
        ItemPedido i;
        i.codProd = QString::fromLatin1(kProdutos[produtoDoItem(filho, n, k)]);
        i.codGrade = S("0000");
        i.unidade = S("UN");
        i.quantidade = quantidadeDoItem(filho, n, k);
        i.precoUnit = D("10");
        i.tipoPreco = S("1");
        g.pedido.itens.push_back(i);
        g.pedido.totalGeral += i.total();
    }
    return g;
}

// The ledger of a product in the order it was written: each row starts from the stock the one
// before left (ESTOQANT), and the stock is where the last one ends.
void confereRazao(db::Conexao &c, const QString &prod, const Decimal &vendido)
{
    SCOPED_TRACE(prod.toStdString());
    const db::Resultado r = c.consultar(
        S("SELECT SEQUENCIA, QUANTIDADE, ESTOQANT FROM MVGERAL WHERE CODEMPRESA = '01' AND CODPROD = :P "
          "AND CODGRADE = '0000' ORDER BY DT_MOVIMENTO, SEQUENCIA"),
        {{S("P"), prod}});
    Decimal estoque = kEstoqueInicial, soma;
    int quebras = 0;
    std::set<std::int64_t> sequencias;
    for (const db::Linha &l : r) {
        if (l.decimal(u"ESTOQANT") != estoque)
            ++quebras;
        sequencias.insert(l.inteiro(u"SEQUENCIA"));
        estoque = estoque - l.decimal(u"QUANTIDADE");
        soma += l.decimal(u"QUANTIDADE");
    }
    EXPECT_EQ(quebras, 0) << "ESTOQANT fora da sequência";
    EXPECT_EQ(sequencias.size(), std::size_t(r.quantidade())) << "SEQUENCIA repetida";
    EXPECT_EQ(soma, vendido);
    EXPECT_EQ(c.consultar(S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01' AND "
                            "CODGRADE = '0000'"),
                          {{S("P"), prod}})
                  .primeira()
                  .decimal(u"ESTOQUE"),
              kEstoqueInicial - vendido);
}

} // namespace

// What each child process of the test below does; skipped when run on its own. Every save must
// succeed: a conflict with another workstation is no reason to refuse one. The F11 saves bill at
// once and take their number at their start, the F10 ones at their end, on the same products: a
// save that waited seconds crossed another's locks (the number's row and a grade taken in opposite
// orders), which the server does not part quickly, if at all.
TEST(GravaPedidoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosCaixasNosMesmosProdutos");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int recusados = 0;
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAGravar g = pedidoDoFilho(filho, n, kItens);
        g.gravacao.botao = n % 2 ? BotaoGravacao::Gravar : BotaoGravacao::SoGrava;
        const auto inicio = std::chrono::steady_clock::now();
        const ResultadoGravacao r = BtGravarClick(*c, sessao, g);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio)
                .count();
        EXPECT_LT(ms, 8000) << "gravação " << n;
        if (r.recusada()) {
            ++recusados;
            ADD_FAILURE() << r.texto.toStdString();
        }
        QThread::usleep(500 + QRandomGenerator::global()->bounded(1500));
    }
    std::cout << "filho " << filho << ": " << recusados << " recusados\n";
}

// Four counters save orders of five items on the same three products at once: every order keeps a
// number of its own and all its items, each product's stock drops by exactly what was sold and its
// ledger chain has no break.
TEST(GravaPedidoConcorrente, VariosCaixasNosMesmosProdutos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("GravaPedidoConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kPedidos);

    std::set<std::int64_t> numeros;
    for (const db::Linha &l : c->consultar(S("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = '01'")))
        numeros.insert(l.texto(u"CODPEDIDO").toLongLong());
    ASSERT_EQ(numeros.size(), std::size_t(kProcessos * kPedidos));
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), kProcessos * kPedidos);
    // No order without its items, no ledger row without its order.
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC C WHERE NOT EXISTS (SELECT 1 FROM PEDIDOI I "
                             "WHERE I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND "
                             "I.CODPEDIDO = C.CODPEDIDO)"))
                  .primeira()
                  .inteiro(u"N"),
              0);
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL M WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC C "
                             "WHERE C.CODEMPRESA = M.CODEMPRESA AND C.TIPOPEDIDO = M.TIPOMOV AND "
                             "C.CODPEDIDO = M.DOCUMENTO)"))
                  .primeira()
                  .inteiro(u"N"),
              0);

    Decimal vendido[3];
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kPedidos; ++n)
            for (int k = 0; k < kItens; ++k)
                vendido[produtoDoItem(f, n, k)] += quantidadeDoItem(f, n, k);
    for (int p = 0; p < 3; ++p)
        confereRazao(*c, QString::fromLatin1(kProdutos[p]), vendido[p]);

    // Half the orders were billed by F11: each with its closing record and one cash entry of its total,
    // every entry its own operation number, the cash exactly what those orders sold.
    Decimal caixa;
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 1; n < kPedidos; n += 2)
            caixa += pedidoDoFilho(f, n, kItens).pedido.totalGeral;
    const int faturados = kProcessos * kPedidos / 2;
    EXPECT_EQ(
        c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC WHERE FATURADO = 'S'")).primeira().inteiro(u"N"),
        faturados);
    const db::Linha enc =
        c->consultar(S("SELECT COUNT(*) AS N, SUM(VLRDINHEIRO) AS V FROM ENCEFAT E JOIN PEDIDOC C "
                       "ON C.CODEMPRESA = E.CODEMPRESA AND C.TIPOPEDIDO = E.TIPOPEDIDO AND "
                       "C.CODPEDIDO = E.CODPEDIDO AND C.FATURADO = 'S'"))
            .primeira();
    EXPECT_EQ(enc.inteiro(u"N"), faturados);
    EXPECT_EQ(enc.decimal(u"V"), caixa);
    const db::Linha mov =
        c->consultar(S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS O, COUNT(DISTINCT "
                       "NUMDOCORIG) AS D, SUM(VALORMOV) AS V FROM MOVIMEN WHERE CODEMPRESA = '01' "
                       "AND DC = 'C'"))
            .primeira();
    EXPECT_EQ(mov.inteiro(u"N"), faturados);
    EXPECT_EQ(mov.inteiro(u"O"), faturados);
    EXPECT_EQ(mov.inteiro(u"D"), faturados);
    EXPECT_EQ(mov.decimal(u"V"), caixa);
}

// What the killed child of the test below does: saves orders of many items without a pause, so that
// the kill finds it inside a save.
TEST(GravaPedidoConcorrente, ProcessoMorto)
{
    TESTE_SO_COMO_FILHO_DE("ProcessoMortoNaoDeixaPedidoPelaMetade");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    for (int n = 0;; ++n) {
        PedidoAGravar g = pedidoDoFilho(0, n, 30);
        g.gravacao.botao = n % 2 ? BotaoGravacao::Gravar : BotaoGravacao::SoGrava;
        BtGravarClick(*c, sessao, g);
    }
}

// A workstation killed while it saves leaves no part of an order: no header without its items, no
// ledger row, closing record or cash entry without its order, and the stock is what the ledger says.
TEST(GravaPedidoConcorrente, ProcessoMortoNaoDeixaPedidoPelaMetade)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        const std::int64_t antes =
            c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N");
        QProcess filho;
        QProcessEnvironment env = teste::ambienteDoFilho();
        env.insert(QString::fromLatin1(teste::kVarBancoFilho), banco.parametros().banco);
        env.insert(QString::fromLatin1(teste::kVarNumeroFilho), S("0"));
        env.insert(QString::fromLatin1(teste::kVarGravacoesFilho), S("0"));
        filho.setProcessEnvironment(env);
        filho.start(QFileInfo(S("/proc/self/exe")).symLinkTarget(),
                    {S("--gtest_filter=GravaPedidoConcorrente.ProcessoMorto")});
        ASSERT_TRUE(filho.waitForStarted());
        // Killed at a moment of its own once it has saved a few orders.
        const qint64 limite = QDateTime::currentMSecsSinceEpoch() + 60000;
        while (c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N") <
                   antes + 3 + vez &&
               QDateTime::currentMSecsSinceEpoch() < limite)
            QThread::msleep(20);
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished(30000));
    }
    // The server rolls a dead attachment's work back; a new connection sees only whole orders.
    auto depois = banco.conectar();
    for (const char *sql : {
             "SELECT COUNT(*) AS N FROM PEDIDOC C WHERE NOT EXISTS (SELECT 1 FROM PEDIDOI I WHERE "
             "I.CODEMPRESA = "
             "C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO)",
             "SELECT COUNT(*) AS N FROM PEDIDOI I WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC C WHERE "
             "C.CODEMPRESA = "
             "I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO)",
             "SELECT COUNT(*) AS N FROM MVGERAL M WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC C WHERE "
             "C.CODEMPRESA = "
             "M.CODEMPRESA AND C.TIPOPEDIDO = M.TIPOMOV AND C.CODPEDIDO = M.DOCUMENTO)",
             "SELECT COUNT(*) AS N FROM ENCEFAT E WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC C WHERE "
             "C.CODEMPRESA = "
             "E.CODEMPRESA AND C.TIPOPEDIDO = E.TIPOPEDIDO AND C.CODPEDIDO = E.CODPEDIDO AND C.FATURADO = "
             "'S')",
             "SELECT COUNT(*) AS N FROM MOVIMEN M WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC C WHERE '55' || "
             "C.CODPEDIDO = M.NUMDOCORIG AND C.FATURADO = 'S')",
             "SELECT COUNT(*) AS N FROM PEDIDOC C WHERE C.FATURADO = 'S' AND NOT EXISTS (SELECT 1 FROM "
             "ENCEFAT E "
             "WHERE C.CODEMPRESA = E.CODEMPRESA AND C.TIPOPEDIDO = E.TIPOPEDIDO AND C.CODPEDIDO = "
             "E.CODPEDIDO)",
         }) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(depois->consultar(QString::fromLatin1(sql)).primeira().inteiro(u"N"), 0);
    }
    for (const char *p : kProdutos) {
        Decimal vendido;
        for (const db::Linha &l : depois->consultar(S("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPROD = :P"),
                                                    {{S("P"), QString::fromLatin1(p)}}))
            vendido += l.decimal(u"QUANTIDADE");
        confereRazao(*depois, QString::fromLatin1(p), vendido);
    }
}

namespace {

// The folder where the counter with the question open and the test tell each other how far they got.
constexpr const char *kVarSinais = "CORVANE_FILHO_SINAIS";

bool esperaArquivo(const QString &caminho, int milissegundos)
{
    const qint64 limite = QDateTime::currentMSecsSinceEpoch() + milissegundos;
    while (!QFileInfo::exists(caminho)) {
        if (QDateTime::currentMSecsSinceEpoch() > limite)
            return false;
        QThread::msleep(5);
    }
    return true;
}

void criaArquivo(const QString &caminho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The walk-in client's F11 sale on a 30-day term: its receivables are asked about.
PedidoAGravar pedidoComPergunta()
{
    PedidoAGravar g = pedidoDoFilho(0, 0, kItens);
    g.pedido.cabecalho.codCliente.clear();
    g.pedido.cabecalho.nomeCliente = S("BALCAO");
    g.pedido.cabecalho.codPrazo = S("030");
    g.gravacao.botao = BotaoGravacao::Gravar;
    return g;
}

std::unique_ptr<QProcess> iniciaFilho(const char *teste, const QString &banco, int numero,
                                      const QString &sinais)
{
    auto f = std::make_unique<QProcess>();
    QProcessEnvironment env = teste::ambienteDoFilho();
    env.insert(QString::fromLatin1(teste::kVarBancoFilho), banco);
    env.insert(QString::fromLatin1(teste::kVarNumeroFilho), QString::number(numero));
    env.insert(QString::fromLatin1(teste::kVarGravacoesFilho), S("1"));
    env.insert(QString::fromLatin1(kVarSinais), sinais);
    f->setProcessEnvironment(env);
    f->setProcessChannelMode(QProcess::MergedChannels);
    f->start(QFileInfo(S("/proc/self/exe")).symLinkTarget(),
             {S("--gtest_filter=GravaPedidoConcorrente.") + QString::fromLatin1(teste)});
    return f;
}

} // namespace

// The counter of the test below whose F11 question is open: the save stops at it, the box stays
// open until the test says the clerk answered, and the save runs again with the Yes.
TEST(GravaPedidoConcorrente, CaixaComPerguntaAberta)
{
    TESTE_SO_COMO_FILHO_DE("PerguntaAbertaNaoSeguraOutroCaixa");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const QDir sinais(qEnvironmentVariable(kVarSinais));
    PedidoAGravar g = pedidoComPergunta();
    int perguntas = 0;
    ResultadoGravacao r;
    for (;;) {
        r = BtGravarClick(*c, sessao, g);
        if (!r.perguntaSimNao)
            break;
        ++perguntas;
        criaArquivo(sinais.filePath(S("aberta")));
        ASSERT_TRUE(esperaArquivo(sinais.filePath(S("respondida")), 120000));
        g.respostas.responde(r.texto, true);
    }
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
}

// The other counter: a sale of the same products, billed by F11.
TEST(GravaPedidoConcorrente, CaixaSemPergunta)
{
    TESTE_SO_COMO_FILHO_DE("PerguntaAbertaNaoSeguraOutroCaixa");
    auto c = teste::conexaoDoFilho();
    PedidoAGravar g = pedidoDoFilho(1, 0, kItens);
    g.gravacao.botao = BotaoGravacao::Gravar;
    const ResultadoGravacao r = BtGravarClick(*c, teste::sessaoDoFilho(), g);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
}

// While one counter's F11 question is open, another counter's sale of the same products saves
// without waiting for the answer (the question holds no lock); then the first answers Yes and its
// sale is saved and billed with its receivables.
TEST(GravaPedidoConcorrente, PerguntaAbertaNaoSeguraOutroCaixa)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    c->executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, "
          "30)"));
    c->executar(S("DELETE FROM PARAREC"));
    c->executar(S("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')"));
    teste::parametro(*c, "PARAFAT", "TPDOCPDVN", "PD");
    QTemporaryDir sinais;
    ASSERT_TRUE(sinais.isValid());
    const QDir dir(sinais.path());

    auto comPergunta = iniciaFilho("CaixaComPerguntaAberta", banco.parametros().banco, 0, sinais.path());
    ASSERT_TRUE(esperaArquivo(dir.filePath(S("aberta")), 120000)) << comPergunta->readAll().toStdString();
    auto outro = iniciaFilho("CaixaSemPergunta", banco.parametros().banco, 1, sinais.path());
    // A save takes well under a second; one that waits for the box's answer never ends by itself.
    const bool semEsperar = outro->waitForFinished(20000);
    EXPECT_TRUE(semEsperar) << "a venda do outro caixa esperou pela pergunta aberta";
    criaArquivo(dir.filePath(S("respondida")));
    // A process already ended makes waitForFinished answer false.
    const auto termina = [](QProcess &p) {
        return p.state() == QProcess::NotRunning || p.waitForFinished(120000);
    };
    ASSERT_TRUE(termina(*outro));
    EXPECT_EQ(outro->exitCode(), 0) << outro->readAll().toStdString();
    ASSERT_TRUE(termina(*comPergunta));
    EXPECT_EQ(comPergunta->exitCode(), 0) << comPergunta->readAll().toStdString();

    // Both sales billed; the walk-in client's with its title of the whole total.
    EXPECT_EQ(
        c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC WHERE FATURADO = 'S'")).primeira().inteiro(u"N"),
        2);
    const db::Resultado titulo =
        c->consultar(S("SELECT D.VALORDOCTO FROM DOCUREC D JOIN PEDIDOC C ON '55' || C.CODPEDIDO = "
                       "D.NUMDOCORIG AND C.CODCLIENTE = '00000000' WHERE D.CODCLIENTE = '00000000'"));
    ASSERT_EQ(titulo.quantidade(), 1);
    EXPECT_EQ(titulo.primeira().decimal(u"VALORDOCTO"), pedidoComPergunta().pedido.totalGeral);
}
