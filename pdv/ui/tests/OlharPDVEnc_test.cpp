// Not a check: the closing form "Finalizar Venda" in a real window, for a person to use it with the
// keyboard and look at it. Runs only with CORVANE_OLHAR_TELA=1; waits until the form is closed.
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/ui/PDVEnc.h"
#include "security/SenhaLiberacao.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"

namespace {

class OlharPDVEnc : public teste::BancoPdv
{
};

TEST_F(OlharPDVEnc, FormNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    shell::MensageiroJanela caixas;
    shell::Mensageiro *mensageiro = shell::defineMensageiro(&caixas);
    const shell::Sessao anterior = static_cast<shell::Sessao &>(shell::globais());
    static_cast<shell::Sessao &>(shell::globais()) = sessao;
    seguranca::PDefineSenhaLiberacao(*cx, S("SEGREDO"));
    pdv::DadosEncerramento dados;
    dados.chave.codEmpresa = S("01");
    dados.totalGeral = D("187.40");
    dados.desconto = D("9.37");
    dados.totalVenda = D("178.03");
    dados.codCliente = S("00000000");
    dados.observacoes = QStringList{S("ENTREGAR NA PORTARIA")};
    pdv::ParametrosFormEncerramento p;
    p.senhaCancelaEncerramento = true;
    p.usaPrioridadeEntrega = true;
    p.ativaRentabilidade = true;
    p.usarTroca = true;
    int tentativas = 0;
    pdv::TFPDVEnc form(
        *cx, dados,
        [&tentativas](pdv::EstadoEncerramento &, const pdv::CamposEncerramento &,
                      const pdv::DadosEncerramento &, bool) {
            pdv::ResultadoFechamento r;
            if (++tentativas == 1)
                r.texto = S("Valor pago é inferior ao valor da venda.");
            r.campo = S("Entrada");
            return r;
        },
        p);
    form.exec();
    static_cast<shell::Sessao &>(shell::globais()) = anterior;
    shell::defineMensageiro(mensageiro);
}

} // namespace
