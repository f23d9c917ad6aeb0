#include "dbupdate/AtualizadorBanco.h"
#include "security/HashSenha.h"
#include "security/tests/support/LeitorBiometricoFalso.h"
#include "security/ui/DigitaData.h"
#include "security/ui/InstalaSeguranca.h"
#include "security/ui/NovaSenha.h"
#include "security/ui/Sobre.h"
#include "security/ui/TelaSenha.h"
#include "security/ui/TempoOcioso.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace seguranca;
using shell::globais;

namespace {

// Runs `acao` once on the first visible window of type T, from inside the modal loop that shows it.
// A window that never comes fails the test and every open dialog is given up, so nothing hangs.
template <typename T> void quandoAparecer(std::function<void(T *)> acao, std::function<bool(T *)> pronto = {})
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("quandoAparecer"));
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inicio, acao, pronto] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *t = qobject_cast<T *>(w);
            if (t && t->isVisible() && (!pronto || pronto(t))) {
                timer->stop();
                timer->deleteLater();
                acao(t);
                return;
            }
        }
        if (inicio->elapsed() > 15000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "window never shown: " << T::staticMetaObject.className();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                    d->reject();
        }
    });
    timer->start(5);
}

void digitaLogin(const char *usuario, const char *senha)
{
    quandoAparecer<TTelaSenha>([=](TTelaSenha *t) {
        t->Usuario->setText(QString::fromLatin1(usuario));
        t->Senha->setText(QString::fromLatin1(senha));
        t->CodEmpresa->setText(QStringLiteral("1"));
        t->BtOk->click();
    });
}

void fechaSobre()
{
    quandoAparecer<TFInformacaoZorez>([](TFInformacaoZorez *s) { s->BtOk->click(); },
                                      [](TFInformacaoZorez *s) { return s->BtOk->isEnabled(); });
}

// What a test waited for and never came must not act in the next test.
void esqueceEsperas()
{
    for (QTimer *t :
         qApp->findChildren<QTimer *>(QStringLiteral("quandoAparecer"), Qt::FindDirectChildrenOnly))
        delete t;
}

void teclaEnter(QWidget *w)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

class TelaSenhaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        teste::preparaDialogoModal();
        iteracoesHashSenha() = 1000;
        globais() = shell::Globais();
        ambiente.pastaAtual = pastaAtual.path();
        ambiente.pastaExecutavel = pastaExe.path();
        ambiente.bancoPadrao = banco.parametros().banco;
        ambiente.atualizaBanco = [](db::Conexao &c) {
            dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
            return a.executar().linhasFalhas();
        };
        qputenv("CORVANE_USUARIO_BANCO", banco.parametros().usuario.toUtf8());
        qputenv("CORVANE_SENHA_BANCO", banco.parametros().senha.toUtf8());
        cx = banco.conectar();
        // A dialog left waiting (a step that never came) is given up instead of hanging the run.
        auto *guarda = new QTimer(qApp);
        guarda->setObjectName(QStringLiteral("quandoAparecer"));
        guarda->setSingleShot(true);
        QObject::connect(guarda, &QTimer::timeout, guarda, [] {
            ADD_FAILURE() << "a dialog was still open";
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                    d->reject();
        });
        guarda->start(30000);
    }
    void TearDown() override
    {
        esqueceEsperas();
        shell::TMenuPrin::telaLogin() = {};
    }

    void usuario(const char *nome, const char *senha)
    {
        cx->executar(QStringLiteral("insert into CADUSUA (USUARIO, SENHAHASH, ATIVO) values (:U, :H, 'S')"),
                     {{"U", QString::fromLatin1(nome)}, {"H", FGeraHashSenha(QString::fromLatin1(senha))}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pastaAtual, pastaExe;
    shell::AmbienteInicio ambiente;
    shell::MensageiroGravador mensagens;
};

TEST_F(TelaSenhaTest, PrimeiroInicioDefineAdminEntraComTudoHabilitado)
{
    instalaLogin();
    shell::TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());

    // The first ADMIN password: a mismatch is refused and asked again.
    quandoAparecer<TDefineSenhaAdmin>([](TDefineSenhaAdmin *d) {
        d->SenhaNova->setText(QStringLiteral("CHAVE"));
        d->ConfirmaSenha->setText(QStringLiteral("CHAVO"));
        d->BtOk->click();
        // Then from the keyboard: Enter moves from the new password to its confirmation, and
        // Enter there confirms.
        d->SenhaNova->clear();
        d->ConfirmaSenha->clear();
        d->SenhaNova->setFocus();
        QTest::keyClicks(d->SenhaNova, QStringLiteral("CHAVE"));
        QTest::keyClick(d->SenhaNova, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->ConfirmaSenha);
        QTest::keyClicks(d->ConfirmaSenha, QStringLiteral("CHAVE"));
        QTest::keyClick(d->ConfirmaSenha, Qt::Key_Return);
        digitaLogin("ADMIN", "CHAVE");
        fechaSobre();
    });
    janela.FormActivate();

    EXPECT_TRUE(
        mensagens.textos().contains(QStringLiteral("Senha de Confirmação diferente da Nova Senha !!!")));
    EXPECT_FALSE(
        mensagens.textos().contains(QStringLiteral("Senha de Confirmação não pode ficar em Branco !!!")));
    EXPECT_EQ(globais().UsuarioAtual, QStringLiteral("ADMIN"));
    EXPECT_EQ(globais().CodEmpresaAtual, QStringLiteral("01"));
    EXPECT_EQ(globais().DataMovAtual, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const QString hash =
        cx->consultar(QStringLiteral("select SENHAHASH from CADUSUA where USUARIO = 'ADMIN'"))
            .primeira()
            .texto(u"SENHAHASH");
    EXPECT_TRUE(FConfereSenha(QStringLiteral("CHAVE"), hash));
    for (const shell::ItemMenu &i : shell::FArvoreMenu())
        EXPECT_TRUE(janela.itemHabilitado(QString::fromUtf8(i.nome))) << i.nome;
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCdProd")), QStringLiteral("3"));
    EXPECT_TRUE(janela.menuBar()->isEnabled());
}

TEST_F(TelaSenhaTest, UsuarioDeNivelUmVeSoOsItensComLinha)
{
    usuario("ADMIN", "CHAVE");
    usuario("CAIO", "SEGREDO");
    cx->executar(QStringLiteral("insert into ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                "values ('CAIO', 'PST', 'CAD00002', '1')"));
    instalaLogin();
    shell::TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    digitaLogin("CAIO", "SEGREDO");
    fechaSobre();
    janela.FormActivate();

    EXPECT_EQ(globais().UsuarioAtual, QStringLiteral("CAIO"));
    for (const char *ligado : {"Cad00002", "ProdServ", "Cadastros1"})
        EXPECT_TRUE(janela.itemHabilitado(QLatin1String(ligado))) << ligado;
    for (const char *desligado : {"Cad00003", "Cad00018", "Consultas1", "PesqCh"})
        EXPECT_FALSE(janela.itemHabilitado(QLatin1String(desligado))) << desligado;
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCdProd")), QStringLiteral("1"));
    EXPECT_EQ(shell::FNivelAcessoNome(QStringLiteral("FCdGrupo")), QStringLiteral("0"));
}

TEST_F(TelaSenhaTest, SenhaErradaFicaNaTelaESairEncerra)
{
    usuario("ADMIN", "CHAVE");
    TTelaSenha tela(*cx);
    quandoAparecer<TTelaSenha>([](TTelaSenha *t) {
        t->Usuario->setText(QStringLiteral("ADMIN"));
        t->Senha->setText(QStringLiteral("ERRADA"));
        t->CodEmpresa->setText(QStringLiteral("01"));
        t->BtOk->click();
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(t->Senha->text().isEmpty());
        EXPECT_EQ(t->Usuario->text(), QStringLiteral("ADMIN"));
        t->BtCancelar->click();
    });
    EXPECT_FALSE(tela.executa(nullptr));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Senha inválida!")});
    EXPECT_EQ(tela.login().tentativas(), 1);
    EXPECT_TRUE(globais().UsuarioAtual.isEmpty());
}

TEST_F(TelaSenhaTest, CamposConferidosAoSairComEnter)
{
    usuario("ADMIN", "CHAVE");
    usuario("CAIO", "SEGREDO");
    TTelaSenha tela(*cx);
    tela.show();
    teste::aplicacao().setActiveWindow(&tela);

    tela.Usuario->setText(QStringLiteral("ZECA"));
    teclaEnter(tela.Usuario);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Usuario inválido.")});
    EXPECT_TRUE(tela.Usuario->hasFocus());

    // Only MESTRE, ADMIN and users allowed may type another movement date.
    const struct
    {
        const char *usuario;
        bool data;
    } casos[] = {{"ADMIN", true}, {"CAIO", false}};
    for (const auto &c : casos) {
        tela.Usuario->setText(QString::fromLatin1(c.usuario));
        teclaEnter(tela.Usuario);
        EXPECT_EQ(tela.DataMov->isEnabled(), c.data) << c.usuario;
    }

    tela.CodEmpresa->setText(QStringLiteral("1"));
    teclaEnter(tela.CodEmpresa);
    EXPECT_EQ(tela.CodEmpresa->text(), QStringLiteral("01"));
    EXPECT_EQ(tela.MostraEmpresa->currentText(), QStringLiteral("Matriz"));
    mensagens.limpa();
    tela.CodEmpresa->setText(QStringLiteral("7"));
    teclaEnter(tela.CodEmpresa);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código de filial ou empresa inválido!")});
    EXPECT_TRUE(tela.CodEmpresa->text().isEmpty());
    tela.hide();
}

TEST_F(TelaSenhaTest, FilialDoBancoNovoListadaEPropostaComEnterAteOOk)
{
    usuario("ADMIN", "CHAVE");
    TTelaSenha tela(*cx);
    quandoAparecer<TTelaSenha>([](TTelaSenha *t) {
        EXPECT_EQ(t->CodEmpresa->text(), QStringLiteral("01"));
        EXPECT_EQ(t->MostraEmpresa->currentText(), QStringLiteral("Matriz"));
        EXPECT_TRUE(t->MostraEmpresa->isEnabled());
        // Keyboard only: user, password, date and branch left with Enter, then Ok.
        t->Usuario->setText(QStringLiteral("ADMIN"));
        teclaEnter(t->Usuario);
        EXPECT_TRUE(t->MostraEmpresa->isEnabled());
        EXPECT_TRUE(t->CodEmpresa->isEnabled());
        t->Senha->setText(QStringLiteral("CHAVE"));
        teclaEnter(t->DataMov);
        teclaEnter(t->CodEmpresa);
        EXPECT_EQ(t->CodEmpresa->text(), QStringLiteral("01"));
        fechaSobre();
        t->BtOk->click();
    });
    EXPECT_TRUE(tela.executa(nullptr));
    EXPECT_FALSE(mensagens.textos().contains(QStringLiteral("Empresa não pode ficar em branco!")));
    EXPECT_EQ(globais().CodEmpresaAtual, QStringLiteral("01"));
    EXPECT_EQ(globais().UsuarioAtual, QStringLiteral("ADMIN"));
}

TEST_F(TelaSenhaTest, TriggerInativoRecusaAntesDeMostrar)
{
    usuario("ADMIN", "CHAVE");
    cx->executarDireto(QStringLiteral("ALTER TRIGGER MVGERAL_AI0 INACTIVE"));
    TTelaSenha tela(*cx);
    bool mostrou = false;
    quandoAparecer<TTelaSenha>([&](TTelaSenha *t) {
        mostrou = true;
        t->BtCancelar->click();
    });
    EXPECT_FALSE(tela.executa(nullptr));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mostrou);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(QStringLiteral("triggers da MvGeral")));
}

TEST(DigitaData, PeriodoDevolvidoPelosGlobais)
{
    teste::preparaDialogoModal();
    shell::MensageiroGravador mensagens;
    const struct
    {
        const char *ini, *fim;
        bool cancela;
        const char *esperadoIni, *esperadoFim;
    } casos[] = {
        {"", "", false, "01/01/1950", "31/12/2099"},
        {"10/05/2010", "10/05/2010", false, "10/05/2010", "10/05/2010"},
        {"10/05/2010", "11/05/2010", true, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ini);
        quandoAparecer<TFDigitaData>([&](TFDigitaData *d) {
            d->DataIni->setText(QString::fromLatin1(c.ini));
            d->DataFim->setText(QString::fromLatin1(c.fim));
            (c.cancela ? d->BtCancelar : d->BtOK)->click();
        });
        EXPECT_EQ(FPedePeriodo(), !c.cancela);
        EXPECT_EQ(PeriodoInicial(), QString::fromLatin1(c.esperadoIni));
        EXPECT_EQ(PeriodoFinal(), QString::fromLatin1(c.esperadoFim));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(FDigitaData().isNull());
    }

    // A final date before the initial one: the warning, the final date cleared, the dialog open.
    quandoAparecer<TFDigitaData>([&](TFDigitaData *d) {
        d->DataIni->setText(QStringLiteral("10/05/2010"));
        d->DataFim->setText(QStringLiteral("09/05/2010"));
        d->BtOK->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->DataFim->displayText(), QStringLiteral("  /  /    "));
        EXPECT_TRUE(PeriodoInicial().isEmpty());
        d->BtCancelar->click();
    });
    EXPECT_FALSE(FPedePeriodo());
    EXPECT_TRUE(
        mensagens.textos().contains(QStringLiteral("A Data Final não pode ser menor que a Data Inicial!")));
}

TEST_F(TelaSenhaTest, BloqueioSoAceitaASenhaDoMesmoUsuario)
{
    usuario("ADMIN", "CHAVE");
    usuario("CAIO", "SEGREDO");
    cx->executar(QStringLiteral("update CADUSUA set TEMPOOCIOSO = 5 where USUARIO = 'CAIO'"));
    TTelaSenha tela(*cx);
    digitaLogin("CAIO", "SEGREDO");
    fechaSobre();
    ASSERT_TRUE(tela.executa(nullptr)) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tela.tempoOciosoMs(), 300000);
    EXPECT_TRUE(tela.TempoOcioso1->tempo().Active());
    EXPECT_EQ(tela.TempoOcioso1->tempo().TempoOcioso(), 300000u);

    quandoAparecer<TTelaSenha>([](TTelaSenha *t) {
        EXPECT_TRUE(t->Bloqueio());
        EXPECT_FALSE(t->Usuario->isEnabled());
        EXPECT_EQ(t->Usuario->text(), QStringLiteral("CAIO"));
        EXPECT_FALSE(t->CodEmpresa->isEnabled());
        EXPECT_TRUE(t->Senha->text().isEmpty());
        t->Senha->setText(QStringLiteral("CHAVE")); // another user's password
        t->BtOk->click();
        EXPECT_TRUE(t->isVisible());
        t->Senha->setText(QStringLiteral("SEGREDO"));
        fechaSobre();
        t->BtOk->click();
    });
    tela.TempoOcioso1Ocioso();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_FALSE(tela.Bloqueio());
    EXPECT_TRUE(tela.TempoOcioso1->tempo().Active()); // armed again by the new start of work
    EXPECT_EQ(tela.login().tentativas(), 1);
    EXPECT_EQ(globais().UsuarioAtual, QStringLiteral("CAIO"));
}

TEST_F(TelaSenhaTest, TrocaDeSenhaPelaFiguraPedeASenhaAtual)
{
    usuario("ADMIN", "CHAVE");
    usuario("CAIO", "SEGREDO");
    TTelaSenha tela(*cx);
    tela.show();
    cx->executar(QStringLiteral("insert into CADUSUA (USUARIO, SENHAHASH, ATIVO) values ('BIA', :H, 'N')"),
                 {{"H", FGeraHashSenha(QStringLiteral("OUTRA"))}});
    const struct
    {
        const char *usuario, *senha, *mensagem;
    } recusas[] = {
        {"CAIO", "ERRADA", "Senha inválida!"},
        {"BIA", "OUTRA", "Usuário desativado!"},
        {"ZECA", "SEGREDO", "Usuario inválido."}, // the user field's own check, as on leaving it
    };
    bool abriu = false;
    quandoAparecer<TFNovaSenha>([&](TFNovaSenha *f) {
        abriu = true;
        f->BtFechar()->click();
    });
    for (const auto &c : recusas) {
        mensagens.limpa();
        tela.Usuario->setText(QString::fromLatin1(c.usuario));
        tela.Senha->setText(QString::fromLatin1(c.senha));
        tela.Image1->click();
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.usuario;
        EXPECT_FALSE(abriu);
    }
    tela.Usuario->setText(QStringLiteral("CAIO"));
    tela.Senha->setText(QStringLiteral("SEGREDO"));
    tela.Image1->click();
    EXPECT_TRUE(abriu);
    // ADMIN as well, with its current password.
    abriu = false;
    quandoAparecer<TFNovaSenha>([&](TFNovaSenha *f) {
        abriu = true;
        f->BtFechar()->click();
    });
    tela.Usuario->setText(QStringLiteral("ADMIN"));
    tela.Senha->setText(QStringLiteral("CHAVE"));
    tela.Image1->click();
    EXPECT_TRUE(abriu);
    // The wrong password and the switched-off user counted as at "&Ok".
    EXPECT_EQ(tela.login().tentativas(), 2);
    tela.hide();
}

TEST_F(TelaSenhaTest, AdminTrocaASuaSenhaPelaFiguraComAAtual)
{
    usuario("ADMIN", "CHAVE");
    TTelaSenha tela(*cx);
    tela.show();
    quandoAparecer<TFNovaSenha>([](TFNovaSenha *f) {
        f->SenhaAtual()->setText(QStringLiteral("CHAVE"));
        f->SenhaNova()->setText(QStringLiteral("NOVA9"));
        f->ConfirmaSenha()->setText(QStringLiteral("NOVA9"));
        f->BtOk()->click();
    });
    tela.Usuario->setText(QStringLiteral("ADMIN"));
    tela.Senha->setText(QStringLiteral("CHAVE"));
    tela.Image1->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(tela.Senha->text(), QStringLiteral("NOVA9"));
    const db::Linha admin =
        cx->consultar(QStringLiteral("select SENHA, SENHAHASH from CADUSUA where USUARIO = 'ADMIN'"))
            .primeira();
    EXPECT_TRUE(FConfereSenha(QStringLiteral("NOVA9"), admin.texto(u"SENHAHASH")));
    EXPECT_TRUE(admin.nulo(u"SENHA"));
    tela.hide();
}

TEST_F(TelaSenhaTest, PalpitesNaFiguraDaTrocaDeSenhaContamParaAQuintaFalha)
{
    usuario("CAIO", "SEGREDO");
    TTelaSenha tela(*cx);
    tela.show();
    // No change form opens for a wrong guess: one would wait here for the guard of the fixture.
    for (int i = 1; i <= 5; ++i) {
        tela.Usuario->setText(QStringLiteral("CAIO"));
        tela.Senha->setText(QStringLiteral("PALPITE%1").arg(i));
        tela.Image1->click();
        EXPECT_EQ(tela.login().tentativas(), i);
        EXPECT_EQ(tela.isVisible(), i < 5) << i;
    }
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Você não tem permissão para usar o sistema!"));
}

class TelaSenhaDigitalTest : public TelaSenhaTest
{
protected:
    void SetUp() override
    {
        TelaSenhaTest::SetUp();
        original = fabricaLeitorBiometrico();
        fabricaLeitorBiometrico() = [this](const QString &modelo) -> std::unique_ptr<TSenhaBiometrica> {
            if (modelo != QLatin1String("0"))
                return nullptr;
            auto l = std::make_unique<TLeitorFalso>();
            leitor = l.get();
            return l;
        };
        cx->executar(QStringLiteral("update PARACAD set MODELOLEITORDIGITAL = '0'"));
        usuario("ADMIN", "CHAVE");
        usuario("CAIO", "SEGREDO");
        usuario("DANI", "OUTRA");
        for (const char *u : {"CAIO", "DANI"}) {
            const QByteArray dedo = QByteArray("DEDO-") + u;
            cx->executar(QStringLiteral("update CADUSUA set DIGITAL1 = :D, DIGITAL2 = :D, DIGITAL3 = :D "
                                        "where USUARIO = :U"),
                         {{"D", dedo}, {"U", QString::fromLatin1(u)}});
        }
    }
    void TearDown() override
    {
        defineLeitorBiometrico(nullptr);
        fabricaLeitorBiometrico() = original;
        TelaSenhaTest::TearDown();
    }
    FabricaLeitorBiometrico original;
    TLeitorFalso *leitor = nullptr;
};

TEST_F(TelaSenhaDigitalTest, DigitalIdentificaOUsuarioSemSenha)
{
    TTelaSenha tela(*cx);
    quandoAparecer<TTelaSenha>([this](TTelaSenha *t) {
        EXPECT_TRUE(t->PanelBiometria->isVisible());
        ASSERT_NE(leitor, nullptr);
        EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoLeitura);
        leitor->coloca("DEDO-ZECA");
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Permissão não concedida.")});
        EXPECT_TRUE(t->isVisible());
        t->CodEmpresa->setText(QStringLiteral("01"));
        fechaSobre();
        leitor->coloca("DEDO-CAIO#2");
    });
    ASSERT_TRUE(tela.executa(nullptr));
    EXPECT_EQ(globais().UsuarioAtual, QStringLiteral("CAIO"));
    EXPECT_TRUE(tela.Senha->text().isEmpty()); // no password is ever put in the field
    EXPECT_EQ(tela.login().tentativas(), 0);
    // Closed, the login leaves the reader idle and unbound.
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoOcioso);
    EXPECT_FALSE(leitor->OnCapturaConcluida);

    // On the lock screen another user's finger does not unlock.
    quandoAparecer<TTelaSenha>([this](TTelaSenha *t) {
        leitor->coloca("DEDO-DANI");
        EXPECT_TRUE(t->isVisible());
        fechaSobre();
        leitor->coloca("DEDO-CAIO");
    });
    mensagens.limpa();
    ASSERT_TRUE(tela.PBloqueia());
    EXPECT_EQ(mensagens.textos().count(QStringLiteral("Permissão não concedida.")), 1);
    EXPECT_EQ(globais().UsuarioAtual, QStringLiteral("CAIO"));
}

TEST_F(TelaSenhaDigitalTest, ReativacaoEMaLeitorSemModelo)
{
    TTelaSenha tela(*cx);
    quandoAparecer<TTelaSenha>([this](TTelaSenha *t) {
        QTest::keyClick(t, Qt::Key_F2);
        EXPECT_TRUE(mensagens.textos().contains(QStringLiteral("Reativação feita com sucesso.")));
        EXPECT_TRUE(leitor->FAtivo());
        EXPECT_TRUE(t->BtReativarLeitor->isEnabled());
        mensagens.limpa();
        leitor->ativacaoFalha = true;
        t->BtReativarLeitor->click();
        EXPECT_EQ(mensagens.textos(),
                  QStringList{QStringLiteral(
                      "Reativação não realizada.\rVerifique se o leitor está instalado corretamente.")});
        t->BtCancelar->click();
    });
    EXPECT_FALSE(tela.executa(nullptr));

    // Without a configured model the panel stays hidden and no reader is made.
    defineLeitorBiometrico(nullptr);
    leitor = nullptr;
    cx->executar(QStringLiteral("update PARACAD set MODELOLEITORDIGITAL = ''"));
    quandoAparecer<TTelaSenha>([](TTelaSenha *t) {
        EXPECT_FALSE(t->PanelBiometria->isVisible());
        t->BtCancelar->click();
    });
    EXPECT_FALSE(tela.executa(nullptr));
    EXPECT_EQ(LeitorBiometrico(), nullptr);
}

TEST_F(TelaSenhaDigitalTest, LeitorQueNaoIniciaAvisaEOLoginSegue)
{
    fabricaLeitorBiometrico() = [](const QString &) -> std::unique_ptr<TSenhaBiometrica> {
        auto l = std::make_unique<TLeitorFalso>();
        l->erroAtivacao = QStringLiteral("sem sensor");
        return l;
    };
    TTelaSenha tela(*cx);
    digitaLogin("CAIO", "SEGREDO");
    fechaSobre();
    ASSERT_TRUE(tela.executa(nullptr));
    EXPECT_EQ(
        mensagens.textos().filter(QStringLiteral("Problemas ao iniciar leitor biomêtrico.\rMotivo: ")).size(),
        1)
        << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(tela.PanelBiometria->isVisible());
}

// A new database's branch lacks its CNPJ, address and city: after "Atualize o cadastro da filial."
// the branch register opens on the branch, in Alteração, its fields ready for the typing.
TEST_F(TelaSenhaTest, FilialIncompletaAbreOCadastroDaFilialAposOLogin)
{
    static const shell::DescricaoCadastro filiais{
        .nomeForm = QStringLiteral("CadFili"),
        .titulo = QStringLiteral("Cadastro de Filiais"),
        .tabela = QStringLiteral("FILIAIS"),
        .entidade = QStringLiteral("Filial;a"),
        .chave = {.campo = QStringLiteral("CODEMPRESA"),
                  .tipo = shell::TipoCampo::Codigo,
                  .largura = 2,
                  .rotulo = QStringLiteral("Código")},
        .campos = {{.campo = QStringLiteral("NOMEEMPRESA"), .largura = 40, .rotulo = QStringLiteral("Nome")}},
    };
    auto &forms = shell::TMenuPrin::formsDoMenu();
    const auto antes = forms.find(QStringLiteral("CdFili")) == forms.end()
                           ? std::optional<shell::TMenuPrin::FormDoMenu>()
                           : std::optional(forms[QStringLiteral("CdFili")]);
    forms[QStringLiteral("CdFili")] = {
        [](shell::TMenuPrin &) -> QWidget * { return new shell::TFrmCadastroBasico(&filiais); }};
    struct Restaura
    {
        std::function<void()> f;
        ~Restaura() { f(); }
    } restaura{[&] {
        if (antes)
            forms[QStringLiteral("CdFili")] = *antes;
        else
            forms.erase(QStringLiteral("CdFili"));
    }};
    usuario("ADMIN", "CHAVE");
    instalaLogin();
    shell::TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.resize(1366, 740);
    janela.show();
    digitaLogin("ADMIN", "CHAVE");
    fechaSobre();
    janela.FormActivate();
    EXPECT_TRUE(mensagens.textos().contains(QStringLiteral(
        "Atualize o cadastro da filial.\rFalta informar: CNPJ, Endereço e Código da Cidade.")));
    QPointer<QWidget> aberto;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        aberto = janela.formAberto(QStringLiteral("CadFili"));
        return aberto && aberto->isVisible();
    }));
    auto *f = qobject_cast<shell::TFrmCadastroBasico *>(aberto.data());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Modo(), shell::ModoTela::Alteracao);
    auto *nome = qobject_cast<QLineEdit *>(f->editor(QStringLiteral("NOMEEMPRESA")));
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text().trimmed(), QStringLiteral("Matriz"));
    EXPECT_TRUE(nome->isEnabled());
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
