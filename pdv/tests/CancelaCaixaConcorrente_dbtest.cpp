#include "pdv/CaixaPdv.h"
#include "pdv/CancelaPedido.h"
#include "pdv/GravaPedido.h"
#include "pdv/tests/support/GravaPdv.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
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

constexpr auto &kProdutos = teste::kProdutosBalcao;
using teste::produtoDoItem;
using teste::quantidadeDoItem;
constexpr int kProcessos = 4, kPedidos = 60, kItens = 5, kLancamentos = 150;

using teste::parametro;

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, INTCXA) VALUES ('001', "
          "'VENDA', '2', 'S', 'S', '2')"));
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    parametro(c, "PARATLM", "BAIXAESTGRVPDV", "S");
    parametro(c, "PARAFAT", "NUMERARPDVAUTO", "S");
    parametro(c, "PARAFAT", "CTACXAVDVISTA", "1001");
    parametro(c, "PARAFAT", "CONTACXTROCO", "1002");
    PGaranteNPDV(c, S("01"));
}

// Every child sells the three products in its own order of items.
PedidoBalcao pedidoDoFilho(int filho, int n)
{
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
    return p;
}

// The ledger of a product in the order it was written: each row starts from the stock the one before
// left, and the stock is where the last one ends.
void confereRazao(db::Conexao &c, const QString &prod, const Decimal &vendido)
{
    SCOPED_TRACE(prod.toStdString());
    Decimal estoque, soma;
    int quebras = 0;
    for (const db::Linha &l :
         c.consultar(S("SELECT QUANTIDADE, ESTOQANT FROM MVGERAL WHERE CODEMPRESA = '01' "
                       "AND CODPROD = :P ORDER BY DT_MOVIMENTO, SEQUENCIA"),
                     {{S("P"), prod}})) {
        if (l.decimal(u"ESTOQANT") != estoque)
            ++quebras;
        estoque = estoque - l.decimal(u"QUANTIDADE");
        soma += l.decimal(u"QUANTIDADE");
    }
    EXPECT_EQ(quebras, 0) << "ESTOQANT fora da sequência";
    EXPECT_EQ(soma, vendido);
    EXPECT_EQ(c.consultar(S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01'"),
                          {{S("P"), prod}})
                  .primeira()
                  .decimal(u"ESTOQUE"),
              Decimal() - vendido);
}

} // namespace

// A child of the test below: saves its orders and cancels every other one right after, while the
// other children save and cancel on the same products. Nothing may be refused.
TEST(CancelaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("CancelamentoDevolveOEstoqueEntreOutrasGravacoes");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int recusados = 0;
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        try {
            const QString numero = teste::gravaPdv(*c, sessao, pedidoDoFilho(filho, n), {});
            if (n % 2)
                PExclui(*c, sessao, FCarregaPedidoBalcao(*c, S("01"), numero));
        } catch (const shell::ErroNegocio &e) {
            ++recusados;
            ADD_FAILURE() << e.texto().toStdString();
        }
        QThread::usleep(300 + QRandomGenerator::global()->bounded(1000));
    }
    std::cout << "filho " << filho << ": " << recusados << " recusados\n";
}

// Four counters save and cancel orders on the same three products at once: what stays is exactly the
// orders not cancelled, in their items, the ledger and the stock.
TEST(CancelaConcorrente, CancelamentoDevolveOEstoqueEntreOutrasGravacoes)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("CancelaConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos, kPedidos);

    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N"),
              kProcessos * kPedidos / 2);
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL M WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC C "
                             "WHERE C.CODEMPRESA = M.CODEMPRESA AND C.TIPOPEDIDO = M.TIPOMOV AND "
                             "C.CODPEDIDO = M.DOCUMENTO)"))
                  .primeira()
                  .inteiro(u"N"),
              0);
    Decimal vendido[3];
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kPedidos; n += 2)
            for (const ItemPedido &i : pedidoDoFilho(f, n).itens)
                for (int p = 0; p < 3; ++p)
                    if (i.codProd == QLatin1String(kProdutos[p]))
                        vendido[p] += i.quantidade;
    for (int p = 0; p < 3; ++p) {
        Decimal nosItens;
        for (const db::Linha &l : c->consultar(S("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPROD = :P"),
                                               {{S("P"), QString::fromLatin1(kProdutos[p])}}))
            nosItens += l.decimal(u"QUANTIDADE");
        EXPECT_EQ(nosItens, vendido[p]) << kProdutos[p];
        confereRazao(*c, QString::fromLatin1(kProdutos[p]), vendido[p]);
    }
}

namespace {
Decimal recebido(int filho, int n)
{
    return Decimal((filho * 13 + n * 7) % 50 + 1) + D("0.25");
}
Decimal troco(int filho, int n)
{
    return n % 3 ? Decimal() : Decimal((filho + n) % 4 + 1);
}
} // namespace

// A child of the test below: the cash entries of its counter sales, the cash received and the change
// given in one transaction per sale.
TEST(CaixaPdvConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("LancamentosDeVariosCaixasFechamOSaldo");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        try {
            db::TransacaoDona t(*c, S("teste"));
            LancamentoCaixaPdv l;
            l.codPedido = S("%1").arg(filho * 1000 + n, 8, 10, QLatin1Char('0'));
            l.dataPedido = QDate(2026, 3, 10);
            l.nomeCliente = S("ANA");
            l.codOper = S("001");
            l.tipo = S("C");
            l.valor = recebido(filho, n);
            PGeraCxa(t.escopo(), sessao, l, {});
            if (!troco(filho, n).zero()) {
                l.tipo = S("D");
                l.valor = troco(filho, n);
                PGeraCxa(t.escopo(), sessao, l, {});
            }
            t.confirmar();
        } catch (const shell::ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
        }
    }
}

// Four counters book their sales' cash at once: every entry its own operation number, each account
// exactly what was received or given back, the cash balance received less change.
TEST(CaixaPdvConcorrente, LancamentosDeVariosCaixasFechamOSaldo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("CaixaPdvConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kLancamentos);
    Decimal entra, sai;
    int trocos = 0;
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kLancamentos; ++n) {
            entra += recebido(f, n);
            sai += troco(f, n);
            trocos += troco(f, n).zero() ? 0 : 1;
        }
    const db::Linha m =
        c->consultar(S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS O FROM MOVIMEN")).primeira();
    EXPECT_EQ(m.inteiro(u"N"), kProcessos * kLancamentos + trocos);
    EXPECT_EQ(m.inteiro(u"O"), m.inteiro(u"N"));
    const auto soma = [&](const char *conta, const char *dc) {
        return c
            ->consultar(S("SELECT COALESCE(SUM(VALORMOV), 0) AS V FROM MOVIMEN WHERE CODEMPRESA = '01' AND "
                          "CONTACX = :C AND DC = :D"),
                        {{S("C"), QString::fromLatin1(conta)}, {S("D"), QString::fromLatin1(dc)}})
            .primeira()
            .decimal(u"V");
    };
    EXPECT_EQ(soma("1001", "C"), entra);
    EXPECT_EQ(soma("1002", "D"), sai);
    EXPECT_EQ(c->consultar(S("SELECT SUM(IIF(DC = 'C', VALORMOV, -VALORMOV)) AS V FROM MOVIMEN WHERE "
                             "CODEMPRESA = '01'"))
                  .primeira()
                  .decimal(u"V"),
              entra - sai);
}
