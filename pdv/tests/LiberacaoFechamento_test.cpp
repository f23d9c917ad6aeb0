#include "pdv/encerramento/LiberacaoFechamento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The forms used and not allowed are named in the message's order, the last after " ou "; an amount
// counts from its thousandths on.
TEST(FormasNaoLiberadas, MensagemNomeiaAsFormasUsadasSemAutorizacao)
{
    const FormasLiberadas nenhuma{false, false, false, false, false, false};
    struct Caso
    {
        FormasUsadas usadas;
        FormasLiberadas liberadas;
        const char *mensagem; // "" accepted
    } casos[] = {
        {{.dinheiro = D("10"), .receber = D("90")},
         nenhuma,
         "O cliente não tem autorização para pagar com Dinheiro ou Receber."},
        {{.convenio = D("1"), .chPreDatado = D("2"), .deposito = D("3")},
         nenhuma,
         "O cliente não tem autorização para pagar com Convênio, Cheque Pré ou Depósito Bancário."},
        {{.chVista = D("5"), .financiamento = true},
         nenhuma,
         "O cliente não tem autorização para pagar com Financiamento ou Cheque."},
        {{.dinheiro = D("10")}, nenhuma, "O cliente não tem autorização para pagar com Dinheiro."},
        {{.dinheiro = D("0.0009")}, nenhuma, ""},
        {{.dinheiro = D("0.001")}, nenhuma, "O cliente não tem autorização para pagar com Dinheiro."},
        {{.dinheiro = D("10"), .receber = D("90")}, {.dinheiro = true, .receber = true}, ""},
        {{.dinheiro = D("10"), .receber = D("90")}, {}, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mensagem);
        const shell::Recusa r = FVerificaFormasPagamento(k.liberadas, k.usadas);
        EXPECT_EQ(r.texto, QString::fromUtf8(k.mensagem));
    }
}

// A listed form of kind 0 allows every form; codes are matched whole.
TEST(FormasNaoLiberadas, ListaDoClientePorTipo)
{
    const std::vector<std::pair<QString, int>> tipos = {{S("1"), 1}, {S("12"), 5}, {S("20"), 0}};
    EXPECT_TRUE(FFormasDaLista(S("20/"), tipos).deposito);
    const FormasLiberadas so12 = FFormasDaLista(S("12/"), tipos);
    EXPECT_FALSE(so12.dinheiro);
    EXPECT_TRUE(so12.receber);
    const FormasLiberadas nenhuma = FFormasDaLista(S("120/"), tipos);
    EXPECT_FALSE(nenhuma.dinheiro || nenhuma.receber || nenhuma.deposito);
}

} // namespace
