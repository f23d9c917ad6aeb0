#include "pdv/GravacaoPdv.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <set>

using namespace pdv;

namespace {

constexpr auto &kProdutos = teste::kProdutosBalcao;
constexpr int kProcessos = 3, kPedidos = 40;

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
          "('001', 'VENDA', '2', 'S', 'S', 'S', '2')"));
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('009', 'TROCA', "
          "'1', 'S', 'S')"));
    teste::preparaPrazoAVista(c);
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARATLM", "BAIXAESTGRVPDV", "S"},
                                                {"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "FATURARPDVNOF11", "S"},
                                                {"PARAFAT", "CTACXAVDVISTA", "1001"},
                                                {"PARAFAT", "TPOPTROCA", "009"},
                                                {"PARAFAT", "CHECAGRVESTPDV", "S"},
                                                {"PARACAD", "LIQUIDARDOCAVISTAREC", "2"}})
        teste::parametro(c, tabela, coluna, valor);
    PGaranteNPDV(c, S("01"));
}

// The sale `n` of child `filho`, billed by F11: 2 of one product, 1 of another brought back.
PedidoAGravar vendaComTroca(int filho, int n)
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
    ItemPedido i;
    i.codProd = QString::fromLatin1(kProdutos[(filho + n) % 3]);
    i.codGrade = S("0000");
    i.unidade = S("UN");
    i.quantidade = D("2");
    i.precoUnit = D("10");
    i.tipoPreco = S("1");
    g.pedido.itens = {i};
    g.pedido.totalGeral = D("20");
    g.gravacao.botao = BotaoGravacao::Gravar;
    EstadoTroca &t = g.pedido.dadosTroca;
    t.vendaComTroca = true;
    t.matriz.cabecalho = {{}, S("00000007"), S("0001"), S("01/03/2026"), D("10")};
    EXPECT_TRUE(t.matriz
                    .FIncluiItem(
                        {QString::fromLatin1(kProdutos[(filho + n + 1) % 3]), S("0000"), D("1"), D("10"), {}})
                    .aceita());
    return g;
}

// The kits 000020, 000021 and 000022: kit i holds one of each product but product i.
void preparaKits(db::Conexao &c)
{
    for (int k = 0; k < 3; ++k) {
        const QString kit = S("00002%1").arg(k);
        c.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
              "FATORCONVERSAO, GRADE, ATIVO, TIPOPROD) VALUES (:P, :P, 'UN', 'UN', 'M', 1, 0, 'S', 'P')"),
            {{S("P"), kit}});
        for (int p = 1; p < 3; ++p)
            c.executar(S("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES (:K, :P, 1)"),
                       {{S("K"), kit}, {S("P"), QString::fromLatin1(kProdutos[(k + p) % 3])}});
    }
}

// The sale `n` of child `filho` with the kit that holds the other two products brought back.
PedidoAGravar vendaComTrocaDeKit(int filho, int n)
{
    PedidoAGravar g = vendaComTroca(filho, n);
    EstadoTroca &t = g.pedido.dadosTroca;
    t.matriz.PLimpa();
    EXPECT_TRUE(
        t.matriz.FIncluiItem({S("00002%1").arg((filho + n) % 3), S("0000"), D("1"), D("10"), {}}).aceita());
    return g;
}

// Each product's stock is its sales' exits and its entries as a kit's component, its ledger chain
// unbroken.
void confereSaldos(db::Conexao &c, const Decimal (&saldo)[3])
{
    for (int p = 0; p < 3; ++p) {
        const QString prod = QString::fromLatin1(kProdutos[p]);
        SCOPED_TRACE(prod.toStdString());
        Decimal estoque;
        int quebras = 0;
        for (const db::Linha &l :
             c.consultar(S("SELECT TIPOMOV, QUANTIDADE, ESTOQANT FROM MVGERAL WHERE CODPROD = :P "
                           "ORDER BY DT_MOVIMENTO, SEQUENCIA"),
                         {{S("P"), prod}})) {
            if (l.decimal(u"ESTOQANT") != estoque)
                ++quebras;
            estoque = l.texto(u"TIPOMOV") == u"09" ? estoque + l.decimal(u"QUANTIDADE")
                                                   : estoque - l.decimal(u"QUANTIDADE");
        }
        EXPECT_EQ(quebras, 0) << "ESTOQANT fora da sequência";
        EXPECT_EQ(estoque, saldo[p]);
        EXPECT_EQ(c.consultar(S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01'"),
                              {{S("P"), prod}})
                      .primeira()
                      .decimal(u"ESTOQUE"),
                  saldo[p]);
    }
}

} // namespace

// What each child of the test below does; skipped when run on its own.
TEST(TrocaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VendasComTrocaAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAGravar g = vendaComTroca(filho, n);
        const ResultadoGravacao r = BtGravarClick(*c, sessao, g);
        if (r.recusada())
            ADD_FAILURE() << r.texto.toStdString();
        QThread::usleep(300 + QRandomGenerator::global()->bounded(1000));
    }
}

// Three counters bill sales with exchanges at once: every sale and every exchange order takes a
// number of its own from the one counter, each exchange order belongs to one sale, and each
// product's stock is what was sold less what came back, its ledger chain unbroken.
TEST(TrocaConcorrente, VendasComTrocaAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("TrocaConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos, kPedidos);

    std::set<QString> numeros;
    for (const db::Linha &l : c->consultar(S("SELECT CODPEDIDO FROM PEDIDOC")))
        numeros.insert(l.texto(u"CODPEDIDO"));
    ASSERT_EQ(numeros.size(), std::size_t(2 * kProcessos * kPedidos));
    EXPECT_EQ(
        c->consultar(S("SELECT COUNT(DISTINCT CODPEDIDOVENDA) AS N FROM PEDIDOC WHERE CODOPER = '009' AND "
                       "FATURADO = 'S'"))
            .primeira()
            .inteiro(u"N"),
        kProcessos * kPedidos);
    EXPECT_EQ(c->consultar(
                   S("SELECT COUNT(*) AS N FROM PEDIDOC V JOIN PEDIDOC T ON T.CODEMPRESA = V.CODEMPRESA AND "
                     "T.TIPOPEDIDO = V.TIPOPEDIDO AND T.CODPEDIDO = V.CODPEDIDOTROCA AND T.CODPEDIDOVENDA = "
                     "V.CODPEDIDO WHERE V.CODOPER = '001' AND V.DESCONTOTROCA = 10"))
                  .primeira()
                  .inteiro(u"N"),
              kProcessos * kPedidos);

    Decimal saldo[3];
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kPedidos; ++n) {
            saldo[(f + n) % 3] -= D("2");
            saldo[(f + n + 1) % 3] += D("1");
        }
    confereSaldos(*c, saldo);
}

TEST(TrocaConcorrente, ProcessoFilhoKits)
{
    TESTE_SO_COMO_FILHO_DE("TrocasDeKitsAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAGravar g = vendaComTrocaDeKit(filho, n);
        const ResultadoGravacao r = BtGravarClick(*c, sessao, g);
        if (r.recusada())
            ADD_FAILURE() << r.texto.toStdString();
        QThread::usleep(300 + QRandomGenerator::global()->bounded(1000));
    }
}

// Three counters bill sales each bringing back a kit whose components the others are selling: the
// components' grades are taken with the sale's in one order, so every save goes through and each
// product's stock is what was sold less what the kits gave back.
TEST(TrocaConcorrente, TrocasDeKitsAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    preparaKits(*c);
    teste::rodaFilhos(S("TrocaConcorrente.ProcessoFilhoKits"), banco.parametros().banco, kProcessos,
                      kPedidos);

    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC WHERE CODOPER = '009' AND FATURADO = 'S'"))
                  .primeira()
                  .inteiro(u"N"),
              kProcessos * kPedidos);
    Decimal saldo[3];
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kPedidos; ++n) {
            saldo[(f + n) % 3] -= D("2");
            saldo[(f + n + 1) % 3] += D("1");
            saldo[(f + n + 2) % 3] += D("1");
        }
    confereSaldos(*c, saldo);
}
