#include "security/ui/CadDigitais.h"

#include "security/tests/support/LeitorBiometricoFalso.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

// The enrolment form over a fake reader installed as the program's reader; BETO already has
// finger "B" enrolled.
struct CadDigitais : ::testing::Test
{
    CadDigitais()
    {
        teste::aplicacao();
        auto falso = std::make_unique<TLeitorFalso>();
        falso->ativo = true;
        leitor = falso.get();
        defineLeitorBiometrico(std::move(falso));
        c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, DIGITAL1, DIGITAL2, DIGITAL3) "
                                   "VALUES ('BETO', :D, :D, :D)"),
                    {{QStringLiteral("D"), QByteArray("B#0")}});
    }
    ~CadDigitais() override { defineLeitorBiometrico(nullptr); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    TLeitorFalso *leitor = nullptr;
    shell::MensageiroGravador gravador;
};

} // namespace

TEST_F(CadDigitais, TresColocacoesDevolvemAsNovasDigitais)
{
    TCadDigitais form(*c);
    form.PPreparaExecucao({}, "ANA");
    EXPECT_EQ(form.LbMensagem->text(), "Dispositivo pronto.");
    EXPECT_EQ(form.BtnCadastrar->text(), "&Inclusão");
    EXPECT_EQ(form.LbNumLeitores->text(), "1");
    EXPECT_EQ(form.LbLeitorAtual->text(), "0");
    EXPECT_EQ(form.MeNumSerie->toPlainText(), "FALSO-001");
    ASSERT_EQ(form.UsuariosBiometricos.size(), 1u);

    form.BtnCadastrar->click();
    EXPECT_EQ(form.LbMensagem->text(), "Posicione o dedo 3 vezes.");
    EXPECT_FALSE(form.BtnCadastrar->isEnabled());
    EXPECT_FALSE(form.BtnTestar->isEnabled());
    leitor->coloca("A#1");
    EXPECT_EQ(form.LbMensagem->text(), "Posicione o dedo mais 2 vezes.");
    leitor->coloca("X");
    EXPECT_EQ(form.LbMensagem->text(), "Digital não confere com digital anterior.");
    EXPECT_TRUE(form.BtnCadastrar->isEnabled());
    leitor->coloca("A#2");
    leitor->coloca("A#3");
    EXPECT_EQ(form.LbMensagem->text(), "Captura realizada com sucesso.");
    EXPECT_TRUE(form.BtnTestar->isEnabled());

    EXPECT_EQ(form.PTerminaExecucao(), (TDigitais{"A#3", "A#2", "A#1"}));
    // Done with the reader: idle and without the form's notices.
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoOcioso);
    EXPECT_FALSE(leitor->OnCapturaConcluida);
    EXPECT_FALSE(leitor->OnCapturaRecebida);
    EXPECT_FALSE(leitor->OnAtualizaDigitais);
}

TEST_F(CadDigitais, SairNoMeioGuardaAsDigitaisAnteriores)
{
    const TDigitais antigas{"V#1", "V#2", "V#3"};
    TCadDigitais form(*c);
    form.PPreparaExecucao(antigas, "ANA");
    EXPECT_EQ(form.BtnCadastrar->text(), "&Alteração");
    form.BtnCadastrar->click();
    leitor->coloca("A#1");
    leitor->coloca("A#2");
    EXPECT_EQ(leitor->Situacao, TSenhaBiometrica::SituacaoNenhuma);
    EXPECT_EQ(form.PTerminaExecucao(), antigas);
}

TEST_F(CadDigitais, DedoDeOutroUsuarioERecusado)
{
    TCadDigitais form(*c);
    form.PPreparaExecucao({}, "ANA");
    form.BtnCadastrar->click();
    leitor->coloca("A#1");
    leitor->coloca("B#7");
    EXPECT_EQ(gravador.textos(), QStringList{"Digital já cadastrada no banco."});
    // No step ran: the label and the templates are as before.
    EXPECT_EQ(form.LbMensagem->text(), "Posicione o dedo mais 2 vezes.");
    EXPECT_EQ(leitor->Digitais, (TDigitais{{}, {}, "A#1"}));

    // BETO himself may enrol his finger again.
    TCadDigitais outro(*c);
    gravador.limpa();
    outro.PPreparaExecucao({}, "BETO");
    outro.BtnCadastrar->click();
    leitor->coloca("B#1");
    EXPECT_TRUE(gravador.textos().isEmpty());
    EXPECT_EQ(outro.LbMensagem->text(), "Posicione o dedo mais 2 vezes.");
}

TEST_F(CadDigitais, TestarSemDigitaisEFalhaQueRecomecaOCadastro)
{
    TCadDigitais form(*c);
    form.PPreparaExecucao({}, "ANA");
    form.BtnTestar->click();
    EXPECT_EQ(form.LbMensagem->text(), "Não existem digitais cadastradas.");
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoOcioso);

    TCadDigitais outro(*c);
    outro.PPreparaExecucao({"A#1", "A#2", "A#3"}, "ANA");
    outro.BtnTestar->click();
    EXPECT_EQ(outro.LbMensagem->text(), "Posicione o dedo para testar digitais.");
    gravador.resposta = true;
    gravador.limpa();
    leitor->coloca("C");
    // The form asks while the step waits.
    EXPECT_EQ(gravador.textos(),
              QStringList{"Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?"});
    EXPECT_EQ(outro.LbMensagem->text(), "Posicione o dedo 3 vezes.");
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoCadastro);
    EXPECT_TRUE(leitor->Digitais.vazia());
    EXPECT_EQ(outro.PTerminaExecucao(), (TDigitais{"A#1", "A#2", "A#3"}));
}

TEST_F(CadDigitais, TeclasSoAcionamBotoesHabilitados)
{
    TCadDigitais form(*c);
    form.PPreparaExecucao({}, "ANA");
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoCadastro);
    EXPECT_FALSE(form.BtnTestar->isEnabled());
    QTest::keyClick(&form, Qt::Key_F4); // disabled: nothing
    EXPECT_EQ(form.LbMensagem->text(), "Posicione o dedo 3 vezes.");
}

TEST_F(CadDigitais, Reativar)
{
    TCadDigitais form(*c);
    form.PPreparaExecucao({}, "ANA");
    form.BtReativarLeitor->click();
    EXPECT_EQ(form.LbMensagem->text(), "Reativação feita com sucesso.");
    EXPECT_TRUE(leitor->FAtivo());
    EXPECT_TRUE(leitor->OnCapturaConcluida); // the form's notices again

    leitor->ativacaoFalha = true;
    form.BtReativarLeitor->click();
    EXPECT_EQ(form.LbMensagem->text(), "Reativação não realizada.");
    EXPECT_EQ(gravador.textos().last(),
              "Reativação não realizada.\rVerifique se o leitor esta instalado corretamente.");

    leitor->erroAtivacao = "cabo solto";
    form.BtReativarLeitor->click();
    EXPECT_TRUE(gravador.textos().last().endsWith("Erro: cabo solto"));
    for (QPushButton *b : {form.BtReativarLeitor, form.BtnCadastrar, form.BtnTestar})
        EXPECT_TRUE(b->isEnabled());
    form.PTerminaExecucao();

    defineLeitorBiometrico(nullptr);
    TCadDigitais semLeitor(*c);
    semLeitor.PPreparaExecucao({}, "ANA");
    EXPECT_EQ(semLeitor.LbMensagem->text(), "Nenhum dispositivo Ativado!");
    semLeitor.BtReativarLeitor->click();
    EXPECT_EQ(semLeitor.LbMensagem->text(), "Reativação não realizada.");
    EXPECT_TRUE(gravador.textos().last().startsWith("Não foi encontrado leitor biomêtrico para ativar."));
}
