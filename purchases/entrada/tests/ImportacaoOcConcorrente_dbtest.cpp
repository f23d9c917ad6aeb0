// Two workstations taking the same purchase order into two entries at once, through the Firebird server.
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/ImportacaoOc.h"

#include "purchases/entrada/tests/BancoOrdemCompra.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <iostream>

using shell::ModoTela;

namespace {

std::unique_ptr<compras::EntradaProdutos> entradaDoFilho()
{
    const QByteArray numero = QByteArray::number(7000 + teste::numeroDoFilho());
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), ModoTela::Inclusao, numero.constData());
    e->defineTexto(S("NumeroOc"), S("000001"));
    return e;
}

Decimal soma(db::Conexao &c, const char *sql)
{
    return c.consultar(S(sql)).primeira().decimal(u"Q");
}

} // namespace

TEST(ImportacaoOcConcorrente, FilhoCompleta)
{
    TESTE_SO_COMO_FILHO_DE("DuasEntradasImportamAOrdemInteira");
    auto cx = teste::conexaoDoFilho();
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = entradaDoFilho();
    const shell::Recusa r = compras::FImportaOcCompleta(*cx, *e, portas);
    if (r.recusada()) {
        EXPECT_EQ(r.texto, compras::kMsgFalhaImportarOc + compras::kMsgOcSemSaldoEmpresa);
    }
    std::cout << "filho " << teste::numeroDoFilho() << (r.aceita() ? ": importou\n" : ": sem saldo\n");
}

// Both take the whole order at once: the first takes every open balance, the second reads what is left
// (nothing) and is refused; the deliveries are the order's quantities, never more, and the order closes.
TEST(ImportacaoOcConcorrente, DuasEntradasImportamAOrdemInteira)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::preparaOrdemCompra(*cx, false);
    teste::rodaFilhos(S("ImportacaoOcConcorrente.FilhoCompleta"), banco.parametros().banco, 2, 1);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRC")).primeira().inteiro(u"N"), 1);
    EXPECT_EQ(soma(*cx, "SELECT SUM(QUANTIDADE) AS Q FROM NFENTRI"), D("12"));
    EXPECT_EQ(soma(*cx, "SELECT SUM(QUANTENTREGUE) AS Q FROM OCITENS"),
              soma(*cx, "SELECT SUM(QUANTIDADE) AS Q FROM OCITENS"));
    EXPECT_EQ(cx->consultar(S("SELECT FECHADO FROM OCCABEC")).primeira().texto(u"FECHADO"), S("S"));
}

TEST(ImportacaoOcConcorrente, FilhoParcial)
{
    TESTE_SO_COMO_FILHO_DE("DuasEntradasRecebemOMesmoSaldo");
    auto cx = teste::conexaoDoFilho();
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = entradaDoFilho();
    compras::RespostasGravacao resp;
    const shell::Recusa cab = compras::FGravaCabecalhoEntrada(*cx, *e, resp, portas);
    ASSERT_TRUE(cab.aceita()) << cab.texto.toStdString();
    // The whole open balance of 000100 (6 of 10), as the selection proposes it.
    teste::digitaItem(*e, "000100", "6", "5,00", {}, "0,50");
    e->modoItem = ModoTela::Inclusao;
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    const shell::Recusa r = compras::BtOkItensClick(*cx, *e, conf, resp, portas);
    if (r.recusada()) {
        EXPECT_EQ(r.texto, compras::kMsgErroGravarItem + compras::kMsgOcSemSaldoProduto);
    }
    std::cout << "filho " << teste::numeroDoFilho() << (r.aceita() ? ": recebeu\n" : ": sem saldo\n");
}

// Two entries of the same order each receive the line's whole balance: one item is written, the other is
// refused with the order's no-balance message; the line is delivered once.
TEST(ImportacaoOcConcorrente, DuasEntradasRecebemOMesmoSaldo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::preparaOrdemCompra(*cx, false);
    teste::rodaFilhos(S("ImportacaoOcConcorrente.FilhoParcial"), banco.parametros().banco, 2, 1);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 1);
    EXPECT_EQ(soma(*cx, "SELECT QUANTENTREGUE AS Q FROM OCITENS WHERE CODITEM = '000100'"), D("10"));
}

// Under stock by the order, two workstations importing the same order at once: one entry is written, with
// the invoice's quantities (the order delivered exactly what it holds), and the ledger moves each grade's
// ordered quantity once (000100: 10 ordered, 6 invoiced; grade 0001 of 000200: its own 6).
TEST(ImportacaoOcConcorrente, EstoquePelaOrdemUmaVezSo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::preparaOrdemCompra(*cx, false);
    cx->executar(S("UPDATE PARACMP SET PAGARESTOQUEPELAOC = 'S'"));
    teste::rodaFilhos(S("ImportacaoOcConcorrente.FilhoCompleta"), banco.parametros().banco, 2, 1);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRC")).primeira().inteiro(u"N"), 1);
    EXPECT_EQ(soma(*cx, "SELECT SUM(QUANTIDADE) AS Q FROM NFENTRI"), D("12"));
    EXPECT_EQ(soma(*cx, "SELECT SUM(QUANTENTREGUE) AS Q FROM OCITENS"),
              soma(*cx, "SELECT SUM(QUANTIDADE) AS Q FROM OCITENS"));
    EXPECT_EQ(soma(*cx, "SELECT SUM(QUANTIDADE) AS Q FROM MVGERAL WHERE CODPROD = '000100'"), D("10"));
    EXPECT_EQ(soma(*cx, "SELECT SUM(QUANTIDADE) AS Q FROM MVGERAL WHERE CODPROD = '000200'"), D("6"));
    EXPECT_EQ(
        soma(*cx, "SELECT SUM(ESTOQUE) AS Q FROM COMPPROD WHERE CODPROD = '000100' AND CODEMPRESA = '01'"),
        D("10"));
}
