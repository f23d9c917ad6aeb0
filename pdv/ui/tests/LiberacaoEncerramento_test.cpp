#include "pdv/ui/PDVEnc.h"

#include "pdv/ui/tests/support/FormEncerramento.h"
#include "security/HashSenha.h"
#include "security/LiberaPedido.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace pdv;

namespace {

const QString kSenha = S("LIB123");

// The closing form of a sale of 90,00 whose closing was refused for a release.
class LiberacaoEncerramentoTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        mensagens.resposta = true;
        seguranca::iteracoesHashSenha() = 1000;
        seguranca::PDefineSenhaLiberacao(*cx, kSenha);
        for (const auto &[usuario, gerente, troca] :
             {std::tuple{"GERENTE", "S", "N"}, std::tuple{"TROCA", "N", "S"}})
            exec(S("INSERT INTO CADUSUA (USUARIO, NOME, SENHAHASH, GERENTE, LIBERATROCA) VALUES (:U, :U, :H, "
                   ":G, :T)"),
                 {{S("U"), QString::fromLatin1(usuario)},
                  {S("H"), seguranca::FGeraHashSenha(S("S1"))},
                  {S("G"), QString::fromLatin1(gerente)},
                  {S("T"), QString::fromLatin1(troca)}});
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = D("90");
        dados.totalVenda = D("90");
        abre(
            [this](EstadoEncerramento &, const CamposEncerramento &, const DadosEncerramento &, bool) {
                ++chamadas;
                liberado = form->liberacoes().encerramentoLiberado;
                return resposta;
            },
            FCarregaParametrosFormEncerramento(*cx));
        form->PMostraSenhaLiberacao();
    }
    void enter()
    {
        QTest::keyClick(form->SenhaLib, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    int pedidos() const
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM LIBERAPEDIDO")).primeira().inteiro(u"N"));
    }
    // The supervisor dialog, once it opens anew, answered by this user.
    static void supervisor(const char *usuario, std::function<void()> depois = {})
    {
        teste::quandoModal([u = QString::fromLatin1(usuario), depois](QWidget *w) {
            auto *d = qobject_cast<seguranca::TFSenhaAlcada *>(w);
            if (!d || !d->EdUsuario->text().isEmpty()) {
                supervisor(u.toLatin1().constData(), depois);
                return;
            }
            if (depois)
                depois();
            QTest::keyClicks(d->EdUsuario, u);
            QTest::keyClicks(d->EdSenha, S("S1"));
            d->BtOk->click();
        });
    }

    ResultadoFechamento resposta;
    int chamadas = 0;
    bool liberado = false;
};

// The closing tab's Liberação writes one request and shows its code; a second press only says so.
TEST_F(LiberacaoEncerramentoTest, SegundoPedidoSoAvisa)
{
    form->BtLiberacao->click();
    EXPECT_EQ(form->LblSenha->text(), S("Código de liberação : 00000001\nInforme ao gerente"));
    EXPECT_EQ(pedidos(), 1);
    EXPECT_TRUE(cx->consultar(S("SELECT DADOS FROM LIBERAPEDIDO"))
                    .primeira()
                    .texto(u"DADOS")
                    .startsWith(S("Pedido......: 00000001\r\nUsuário.....: JOAO")));
    EXPECT_EQ(QApplication::focusWidget(), form->SenhaLib);
    EXPECT_TRUE(mensagens.textos().isEmpty());

    form->BtLiberacao->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Já foi solicitado pedido de liberação")});
    EXPECT_EQ(pedidos(), 1);
    EXPECT_EQ(chamadas, 0);
}

// The manager's approval releases the closing on Enter with the password edit left empty: the
// release password never goes into an edit.
TEST_F(LiberacaoEncerramentoTest, AprovacaoRemotaEncerraSemPorASenhaNoCampo)
{
    QTest::keyClicks(form->SenhaLib, S("ERRADA"));
    enter();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Senha inválida!")});
    EXPECT_TRUE(form->SenhaLib->text().isEmpty());
    EXPECT_FALSE(form->SenhaLib->isHidden());

    mensagens.limpa();
    form->BtLiberacao->click();
    const int codigo = 1;
    seguranca::PDecideLiberacao(*banco.conectar(), {codigo, S("55"), S("01")}, S("GERENTE"), S("S1"), true);
    enter();
    EXPECT_EQ(mensagens.textos(), (QStringList{S("Venda liberada."), S("Deseja encerrar este PDV agora?")}));
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(liberado);
    EXPECT_TRUE(form->SenhaLib->text().isEmpty());
    for (QLineEdit *e : form->findChildren<QLineEdit *>())
        EXPECT_FALSE(e->text().contains(kSenha, Qt::CaseInsensitive)) << e->objectName().toStdString();
}

// The supervisor must be a manager: an exchange releaser is told so and the dialog comes back.
TEST_F(LiberacaoEncerramentoTest, SupervisorSoGerente)
{
    supervisor("TROCA", [] { supervisor("GERENTE"); });
    form->BtSenhaAlcEnce->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Este usuário não é gerente!")});
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(liberado);
    EXPECT_FALSE(form->liberacoes().VerificaLimite);
    EXPECT_TRUE(form->SenhaLib->text().isEmpty());
}

// Enter on the empty release password puts it away; a closing refused for a release shows it again,
// focused.
TEST_F(LiberacaoEncerramentoTest, RecusaPelaSenhaMostraALiberacao)
{
    enter();
    for (QWidget *w : std::initializer_list<QWidget *>{form->SenhaLib, form->LaSenhaLib, form->BtLiberacao,
                                                       form->BtSenhaAlcEnce})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    resposta.texto = S("O valor desta venda precisa de liberação.");
    resposta.campo = S("SenhaLib");
    QTest::keyClick(form.get(), Qt::Key_F12);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{resposta.texto});
    EXPECT_FALSE(form->SenhaLib->isHidden());
    EXPECT_FALSE(form->BtLiberacao->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), form->SenhaLib);
}

} // namespace

namespace {

// Not a check: the closing form in a real window, refused for a release on its first F12; the manager
// approves the request a few seconds after it is written. Runs only with CORVANE_OLHAR_TELA=1 and
// waits until the form is closed.
TEST_F(LiberacaoEncerramentoTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    form.reset();
    shell::MensageiroJanela janelas;
    shell::Mensageiro *gravador = shell::defineMensageiro(&janelas);
    int vezes = 0;
    TFPDVEnc tela(*cx, dados,
                  [&](EstadoEncerramento &, const CamposEncerramento &, const DadosEncerramento &, bool) {
                      ResultadoFechamento r;
                      if (++vezes == 1) {
                          r.texto = S("O valor desta venda precisa de liberação do gerente.");
                          r.campo = S("SenhaLib");
                          r.tipo = shell::TipoMensagem::Informacao;
                      }
                      return r;
                  });
    auto gerente = banco.conectar();
    QTimer aprova;
    aprova.setInterval(4000);
    QObject::connect(&aprova, &QTimer::timeout, [&] {
        for (const db::Linha &l :
             gerente->consultar(S("SELECT CODLIBERACAO FROM LIBERAPEDIDO WHERE STATUS = 'R'")))
            seguranca::PDecideLiberacao(*gerente, {l.texto(u"CODLIBERACAO").toInt(), S("55"), S("01")},
                                        S("GERENTE"), S("S1"), true);
    });
    aprova.start();
    tela.exec();
    shell::defineMensageiro(gravador);
}

} // namespace
