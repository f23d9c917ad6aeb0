#include "pdv/DadosPedido.h"

#include "pdv/tests/support/PortasFalsas.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

TEST(DadosPedido, MensagemDeCadaFalhaDaGravacao)
{
    using O = OperacaoGravacao;
    const db::ErroChaveDuplicada chave(S("violation of PRIMARY or UNIQUE KEY constraint \"PK_PEDIDOC\""));
    const db::ErroDeadlock bloqueio(S("lock conflict on no wait transaction"));
    const db::ErroBanco outro(S("arithmetic exception"));
    const shell::ErroNegocio negocio(S("Cliente bloqueado"));
    const std::runtime_error qualquer("sem memória");
    struct Caso
    {
        const std::exception &erro;
        O operacao;
        QString texto;
    };
    const Caso casos[] = {
        {chave, O::Inclusao,
         S("Ocorreu uma violação de chave primária ao gravar na tabela PedidoC:\rviolation of PRIMARY or "
           "UNIQUE KEY "
           "constraint \"PK_PEDIDOC\".\rO sistema não irá gravar este  pedido.")},
        // A duplicate that is no insert is another engine error.
        {chave, O::Alteracao,
         S("Ocorreu o seguinte erro ao gravar na tabela PedidoC:\rviolation of PRIMARY or UNIQUE KEY "
           "constraint "
           "\"PK_PEDIDOC\".\rO sistema não irá gravar este  pedido.")},
        {bloqueio, O::Alteracao,
         S("Ocorreu um erro de transação ao gravar na tabela PedidoC.\rOutro usuário pode estar efetuando "
           "uma "
           "modificação neste pedido.\rO sistema não irá gravar este pedido.")},
        {outro, O::Inclusao,
         S("Ocorreu o seguinte erro ao gravar na tabela PedidoC:\rarithmetic exception.\rO sistema não irá "
           "gravar "
           "este  pedido.")},
        {negocio, O::Inclusao,
         S("Ocorreu o seguinte erro ao gravar na tabela PedidoC:\rCliente bloqueado\rCancele o Faturamento e "
           "refature novamente o pedido.")},
        {qualquer, O::Exclusao,
         S("Ocorreu o seguinte erro ao gravar na tabela PedidoC:\rsem memória\rCancele o Faturamento e "
           "refature "
           "novamente o pedido.")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FMensagemErroGravacao(S("PedidoC"), c.operacao, c.erro), c.texto);
}

TEST(DadosPedido, RelatorioDaSomatoria)
{
    using R = RelatorioSomaDia;
    EXPECT_EQ(FRelatorioSomaDia(S("S"), S("N")), R::FechamentoVendas);
    EXPECT_EQ(FRelatorioSomaDia(S(""), S("")), R::FechamentoVendas);
    EXPECT_EQ(FRelatorioSomaDia(S("N"), S("N")), R::TotaisPdv);
    EXPECT_EQ(FRelatorioSomaDia(S("S"), S("S")), R::TotaisPdv);
}

TEST(DadosPedido, RespostasSimNaoNaOrdem)
{
    teste::RespostasEmFila respostas{true, false};
    EXPECT_TRUE(shell::confirma(S("Confirmação!"), S("Você tem certeza que deseja abortar este PDV?")));
    EXPECT_FALSE(shell::confirma(S("Confirmação!"), S("outra")));
    EXPECT_THROW(shell::confirma(S("x"), S("sem resposta")), std::logic_error);
    EXPECT_EQ(respostas.perguntas.size(), 3);
}
