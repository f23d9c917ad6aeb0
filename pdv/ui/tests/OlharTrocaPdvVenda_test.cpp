// Not a check: the exchange form in a real window over a billed sale, for a person to use from the
// keyboard. Runs only with CORVANE_OLHAR_TELA=1 and waits until it is closed.
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/ui/TrocaPdvVenda.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"

namespace {

class OlharTrocaPdvVenda : public teste::BancoPdv
{
};

TEST_F(OlharTrocaPdvVenda, FormNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    shell::MensageiroJanela caixas; // the messages in real boxes, as in the program
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA MARIA SOUZA')");
    exec("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, TIPOPROD, PRECO) VALUES "
         "('000010', 'CAMISA POLO AZUL', 'UN', 0, 'S', 'P', 20)");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, ATIVO, TIPOPROD, PRECO) VALUES "
         "('000011', 'BERMUDA JEANS', 'UN', 0, 'S', 'P', 35)");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, DATAPEDIDO, "
         "FATURADO, "
         "DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '0001', '2026-03-01', 'S', "
         "10, 0)");
    for (const char *p : {"000010", "000011"})
        exec(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
               "QUANTIDADE, "
               "PRECOUNIT) VALUES ('01', '55', '00000500', '00000007', :P, '0000', 2, 10)"),
             {{S("P"), QString::fromLatin1(p)}});
    const pdv::ResultadoFormTroca r = pdv::FMostraTrocaPdvVenda(
        nullptr, *cx, sessao, pdv::ContextoTroca{S("00000007"), D("150")}, pdv::EstadoTroca{});
    shell::defineMensageiro(antes);
    std::printf("confirmada %d valor %s\n", int(r.confirmada),
                r.dados.troca.totalTroca.texto().toUtf8().constData());
}

} // namespace
