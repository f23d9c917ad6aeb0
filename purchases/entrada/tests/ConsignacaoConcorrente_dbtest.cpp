// Workstations returning the same consigned product at once: together they never take more than the
// consignments hold, and what they took matches the consigned stock left.
#include "purchases/entrada/ConsignacaoEntrada.h"
#include "shell/db/Erros.h"
#include "shell/estoque/Consignacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int kProcessos = 4;
constexpr int kDevolucoes = 3;

} // namespace

// Each child returns 2 units per invoice, retrying a lock conflict; a refusal (balance gone) ends it.
TEST(ConsignacaoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariasEstacoesPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    compras::OperacaoEntrada op;
    op.colunas = {{S("ATUALEST"), S("S")}, {S("DEVCONSIG"), S("S")}};
    int conflitos = 0, recusas = 0;
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        compras::ItemConsignacaoEntrada item;
        item.codEmpresa = S("01");
        item.codFornec = S("000012");
        item.numeroNf = QString::number(filho * 100 + i);
        item.codCliente = S("00000077");
        item.codProd = S("000100");
        item.quantidade = Decimal(2);
        item.data = QDate(2026, 3, 15);
        for (int tentativa = 0;; ++tentativa) {
            try {
                c->iniciarTransacao();
                compras::PGravaConsignacaoLinha(*c, op, item);
                c->confirmarTransacao();
                break;
            } catch (const db::ErroDeadlock &) {
                c->desfazerTransacao();
                ++conflitos;
                ASSERT_LT(tentativa, 50) << "devolução " << i << " recusada sempre";
            } catch (const shell::ErroNegocio &) {
                c->desfazerTransacao();
                ++recusas;
                break;
            }
        }
    }
    std::cout << "filho " << filho << ": " << conflitos << " novas tentativas, " << recusas << " recusas\n";
}

// Consignments of 4, 3 and 3 (10 units); four stations try 3 returns of 2 each (24 units): exactly five
// returns go through, no consignment goes below zero.
TEST(ConsignacaoConcorrente, VariasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, ESTOQUECONSIG, "
                         "ESTOQUEEMCONSIG) VALUES ('000100', '01', '0000', 0, 0, 10)"));
    cx->iniciarTransacao();
    for (const int q : {4, 3, 3}) {
        const auto id = shell::FGravaConsignacao(
            *cx, {S("01"), S("C"), S("00000077"), QString::number(q), S("000100"), S("0000"), Decimal(q)});
        shell::FGravaMvConsignacao(*cx,
                                   {id, S("01"), QString::number(q), S("C"), S("00000077"), {}, Decimal(q)});
    }
    cx->confirmarTransacao();
    teste::rodaFilhos(S("ConsignacaoConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kDevolucoes);

    const auto devolvido =
        cx->consultar(S("SELECT COALESCE(SUM(QUANTIDADE), 0) AS Q, COUNT(DISTINCT DOCUMENTO) AS N FROM "
                        "MVCONSIGNACAO WHERE TIPOMOV = '02'"));
    EXPECT_EQ(devolvido.primeira().decimal(u"Q"), Decimal(10));
    EXPECT_EQ(devolvido.primeira().inteiro(u"N"), 5);
    for (const auto &l : cx->consultar(S("SELECT IDCONSIGNACAO, SITUACAO FROM CONSIGNACAO"))) {
        EXPECT_EQ(shell::FSaldoIdConsignacao(*cx, l.inteiro(u"IDCONSIGNACAO")), Decimal());
        EXPECT_EQ(l.texto(u"SITUACAO"), S("2"));
    }
    EXPECT_EQ(cx->consultar(S("SELECT ESTOQUEEMCONSIG AS Q FROM COMPPROD WHERE CODPROD = '000100'"))
                  .primeira()
                  .decimal(u"Q"),
              Decimal());
}
