#include "shell/db/EscopoTransacao.h"

#include "shell/db/Erros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using shell::FTextoFalhaTransacao;

namespace {

QString textoDe(const std::function<void()> &falha)
{
    try {
        falha();
    } catch (...) {
        return FTextoFalhaTransacao(S("Prefixo:\r"));
    }
    return {};
}

} // namespace

// What a save or a cancellation tells the clerk of each failure of its transaction.
TEST(FTextoFalhaTransacao, CadaFalhaComOPrefixo)
{
    EXPECT_EQ(textoDe([] { throw db::ErroDeadlock(S("deadlock")); }),
              S("Prefixo:\r") + shell::kMensagemConcorrencia);
    EXPECT_EQ(textoDe([] { throw shell::ErroNegocio(S("Cliente não cadastrado.")); }),
              S("Prefixo:\rCliente não cadastrado."));
    EXPECT_EQ(textoDe([] { throw db::ErroChaveDuplicada(S("violation of PRIMARY KEY")); }),
              S("Prefixo:\rviolation of PRIMARY KEY"));
}

// A misuse of the layer is the program's fault, and what is not a database or business failure is
// none of the clerk's: both go on as they came.
TEST(FTextoFalhaTransacao, UsoIndevidoEOutrasSeguemComoVieram)
{
    EXPECT_THROW(textoDe([] { throw db::ErroUso(S("sem transação")); }), db::ErroUso);
    EXPECT_THROW(textoDe([] { throw std::logic_error("outra"); }), std::logic_error);
}
