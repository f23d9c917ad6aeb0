// Not a check: the invoicing's hand-off of an NF-e over the program's issuer, in a real window for a
// person to look at. The authority does not answer: the steps go by slowly enough to be read, the
// contingency window is offered, Esc cancels it and the invoicing says why it keeps the invoice.
// Runs only with CORVANE_OLHAR_TELA=1.
#include "nfe/envio/AdaptadoresNFe.h"
#include "nfe/envio/tests/FalsosEnvio.h"
#include "nfe/envio/ui/EmissorNFe.h"
#include "nfe/envio/ui/tests/support/EnvioFaturaTeste.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace teste;

TEST(OlharEmissorNFe, EnvioPelaFaturaSemResposta)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    aplicacao();
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    BancoTeste banco;
    auto cx = banco.conectar();
    PortasFalsas p;
    // Each call to the authority takes a while and gets no answer.
    p.transmissao.aoChamar = [](const QString &) { nfe::PPausaComEventos(2500); };
    nfe::EmissorNFe emissor([&]() -> db::Conexao & { return *cx; }, p.portas());
    faturamento::DesfazFaturamentoFalso desfaz;
    try {
        faturamento::FEnviaNFe(*cx, entradaEnvioNFe(), emissor, desfaz);
    } catch (const shell::ErroNegocio &erro) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Emissão Nota Fiscal"), erro.texto());
    }
    EXPECT_TRUE(desfaz.chamadas.empty());
    shell::defineMensageiro(antes);
}

} // namespace
