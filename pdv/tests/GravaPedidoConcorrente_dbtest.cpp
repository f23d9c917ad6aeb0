#include "pdv/GravaPedido.h"

#include "pdv/NumeracaoPedido.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <set>

using namespace pdv;

namespace {

const char *const kProdutos[] = {"000010", "000011", "000012"};
constexpr int kProcessos = 4, kPedidos = 100, kItens = 5;
const Decimal kEstoqueInicial; // a new grade starts empty; the sale may take it below zero

// The quantity of an order's item: every child sells the three products in its own order of items,
// so that the writes cross unless the save locks them in one order.
int produtoDoItem(int filho, int pedido, int item)
{
    return (filho + pedido + item) % 3;
}
Decimal quantidadeDoItem(int filho, int pedido, int item)
{
    return Decimal((filho * 7 + pedido * 3 + item) % 5 + 1);
}

shell::Sessao sessaoDoFilho()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOAO");
    s.DataMovAtual = S("10/03/2026");
    s.CodSistema = S("PST");
    s.AnoBase = 50;
    return s;
}

void prepara(db::Conexao &c)
{
    c.executar(S("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"));
    c.executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')"));
    c.executar(S("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')"));
    c.executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', "
                 "'VENDA', '2', 'S', 'S')"));
    for (const char *p : kProdutos) {
        c.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
              "FATORCONVERSAO, GRADE, ATIVO, TIPOPROD) VALUES (:P, :P, 'UN', 'UN', 'M', 1, 0, 'S', 'P')"),
            {{S("P"), QString::fromLatin1(p)}});
        c.executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', "
                     "'0000', 0)"),
                   {{S("P"), QString::fromLatin1(p)}});
    }
    for (const auto &[tabela, coluna] :
         {std::pair{"PARATLM", "BAIXAESTGRVPDV"}, {"PARAFAT", "NUMERARPDVAUTO"}})
        if (c.executar(S("UPDATE %1 SET %2 = 'S'").arg(QLatin1String(tabela), QLatin1String(coluna))) == 0)
            c.executar(
                S("INSERT INTO %1 (%2) VALUES ('S')").arg(QLatin1String(tabela), QLatin1String(coluna)));
    PGaranteNPDV(c, S("01"));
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
// succeed: a conflict with another workstation is no reason to refuse one.
TEST(GravaPedidoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosCaixasNosMesmosProdutos");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int recusados = 0;
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoBalcao p;
        p.cabecalho.codCliente = S("00000007");
        p.cabecalho.codOper = S("001");
        p.cabecalho.codVendedor = S("0001");
        p.cabecalho.dataPedido = QDate(2026, 3, 10);
        p.cabecalho.observacoes = {S("MAQUINA %1").arg(filho), {}, {}};
        for (int k = 0; k < kItens; ++k) {
            ItemPedido i;
            i.codProd = QString::fromLatin1(kProdutos[produtoDoItem(filho, n, k)]);
            i.codGrade = S("0000");
            i.unidade = S("UN");
            i.quantidade = quantidadeDoItem(filho, n, k);
            i.precoUnit = D("10");
            i.tipoPreco = S("1");
            p.itens.push_back(i);
        }
        GravacaoPedido g;
        g.botao = n % 2 ? BotaoGravacao::Gravar : BotaoGravacao::SoGrava;
        try {
            FGravaPedidoBalcao(*c, sessao, p, g);
        } catch (const shell::ErroNegocio &e) {
            ++recusados;
            ADD_FAILURE() << e.texto().toStdString();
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
}
