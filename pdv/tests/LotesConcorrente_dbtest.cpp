#include "pdv/GravacaoPdv.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

constexpr int kProcessos = 4, kPedidos = 40;
// Ten lots of 30 of one product, expiring one after the other: every counter reaches for the same
// first lot with a balance at the same time.
constexpr int kLotes = 10, kSaldoLote = 30; // 300 for the 280 sold

Decimal quantidadeDoPedido(int filho, int pedido)
{
    return Decimal((filho * 5 + pedido * 3) % 3 + 1);
}

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', "
                 "'VENDA', '2', 'S', 'S')"));
    c.executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
                 "FATORCONVERSAO, GRADE, ATIVO, TIPOPROD, CONTROLELOTE) VALUES ('000020', 'LEITE', 'UN', "
                 "'UN', 'M', 1, 0, 'S', 'P', 'S')"));
    c.executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000020', '01', "
                 "'0000', 0)"));
    for (int l = 0; l < kLotes; ++l)
        c.executar(S("INSERT INTO LOTES (CODEMPRESA, CODFORNEC, CODLOTE, CODPROD, DOCUMENTO, TIPOMOV, "
                     "QUANTIDADE, QTDEBAIXADA, DT_VALIDADE) VALUES ('01', '000001', :L, '000020', 'NF1', "
                     "'01', :Q, 0, :V)"),
                   {{S("L"), S("L%1").arg(l)},
                    {S("Q"), Decimal(kSaldoLote)},
                    {S("V"), QDate(2026, 4, 1).addDays(l)}});
    for (const auto &[tabela, coluna] : {std::pair{"PARATLM", "BAIXAESTGRVPDV"},
                                         {"PARAFAT", "NUMERARPDVAUTO"},
                                         {"PARAFAT", "CONTROLELOTE"},
                                         {"PARAFAT", "BAIXARLOTENAVENDA"}})
        teste::parametro(c, tabela, coluna, "S");
    PGaranteNPDV(c, S("01"));
}

} // namespace

// What each child process of the test below does; skipped when run on its own.
TEST(LotesPdvConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosCaixasNosMesmosLotes");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAGravar g;
        CabecalhoPedido &h = g.pedido.cabecalho;
        h.codCliente = S("00000007");
        h.nomeCliente = S("ANA");
        h.codOper = S("001");
        h.codVendedor = S("0001");
        h.dataPedido = QDate(2026, 3, 10);
        ItemPedido i;
        i.codProd = S("000020");
        i.codGrade = S("0000");
        i.unidade = S("UN");
        i.quantidade = quantidadeDoPedido(filho, n);
        i.precoUnit = D("10");
        i.tipoPreco = S("1");
        g.pedido.itens.push_back(i);
        g.pedido.totalGeral = i.total();
        const ResultadoGravacao r = BtGravarClick(*c, sessao, g);
        if (r.recusada())
            ADD_FAILURE() << r.texto.toStdString();
        QThread::usleep(200 + QRandomGenerator::global()->bounded(800));
    }
}

// Four counters sell the same lot-controlled product at once: every save goes through, each order's
// lots cover exactly its quantity, and each lot has given exactly what its rows took, never more than
// it held, earliest expiry first.
TEST(LotesPdvConcorrentes, VariosCaixasNosMesmosLotes)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("LotesPdvConcorrentes.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kPedidos);

    Decimal vendido;
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kPedidos; ++n)
            vendido += quantidadeDoPedido(f, n);
    ASSERT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N"),
              kProcessos * kPedidos);
    // Each order's lot rows add up to its item.
    EXPECT_EQ(
        c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOI I WHERE I.QUANTIDADE IS DISTINCT FROM (SELECT "
                       "SUM(B.QUANTIDADE) FROM LOTEMOVBAIXA B WHERE B.CODEMPRESA = I.CODEMPRESA AND "
                       "B.TIPOMOV = I.TIPOPEDIDO AND B.DOCUMENTO = I.CODPEDIDO AND B.CODPROD = "
                       "I.CODPROD) OR I.QUANTIDADE IS DISTINCT FROM (SELECT SUM(M.QUANTIDADE) FROM "
                       "MVLOTES M WHERE M.CODEMPRESA = I.CODEMPRESA AND M.TIPOMOV = I.TIPOPEDIDO AND "
                       "M.DOCUMENTO = I.CODPEDIDO AND M.CODPROD = I.CODPROD)"))
            .primeira()
            .inteiro(u"N"),
        0);
    // Each lot: what it gave is what its rows took, within its balance; the lots taken in expiry order.
    Decimal resta = vendido;
    for (const db::Linha &l :
         c->consultar(S("SELECT L.CODLOTE, L.QTDEBAIXADA, (SELECT COALESCE(SUM(B.QUANTIDADE), 0) FROM "
                        "LOTEMOVBAIXA B WHERE B.CODEMPRESA = L.CODEMPRESA AND B.CODPROD = L.CODPROD AND "
                        "B.CODLOTE = L.CODLOTE) AS TOMADO FROM LOTES L ORDER BY L.DT_VALIDADE"))) {
        SCOPED_TRACE(l.texto(u"CODLOTE").toStdString());
        const Decimal esperado = resta > Decimal(kSaldoLote) ? Decimal(kSaldoLote) : resta;
        EXPECT_EQ(l.decimal(u"QTDEBAIXADA"), l.decimal(u"TOMADO"));
        EXPECT_EQ(l.decimal(u"QTDEBAIXADA"), esperado);
        resta -= esperado;
    }
}
