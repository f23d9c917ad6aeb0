#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ConfigEmail.h"
#include "shell/ui/ProgressoNFSE.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QFile>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Key events sent through the application would create Qt's default keyboard device, which the
// test application's end then destroys after its registry: the form's handler is called directly.
struct FormTeclado : TfEnviarEmail
{
    using TfEnviarEmail::TfEnviarEmail;
    void enter()
    {
        QKeyEvent evento(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 0, 0, 0, QString(), false, 1,
                         &teclado);
        QCoreApplication::sendEvent(this, &evento);
    }
    const QInputDevice teclado{QStringLiteral("teclado de teste"), 1, QInputDevice::DeviceType::Keyboard};
};

class AmbienteQt : public ::testing::Environment
{
public:
    void SetUp() override { teste::aplicacao(); }
};

const auto *const g_ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

class ConfigEmailTest : public ::testing::Test
{
protected:
    QString arquivo() const { return pasta.filePath(QStringLiteral("ConfigMail.ini")); }
    void preenche(TfEnviarEmail &f)
    {
        f.edtNomeEmpresa->setText(S("Posto Central"));
        f.edtDe->setText(S("posto@central.com.br"));
        f.edtSMTP->setText(S("smtp.central.com.br"));
        f.edtUsuario->setText(S("posto"));
        f.edtSenha->setText(S("segredo"));
    }
    QTemporaryDir pasta;
    MensageiroGravador gravador;
};

} // namespace

TEST_F(ConfigEmailTest, SavesAndReloadsTheSettings)
{
    {
        TfEnviarEmail f(nullptr, nullptr, arquivo());
        EXPECT_EQ(f.tbsMain->currentWidget(), f.tsConfiguracao);
        preenche(f);
        f.btOkClick();
        EXPECT_EQ(gravador.textos(), QStringList{S("Configurações salvas com sucesso.")});
        EXPECT_EQ(f.lblDe->text(), S("Posto Central - posto@central.com.br"));
    }
    QFile ini(arquivo());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("segredo"));

    TfEnviarEmail f(nullptr, nullptr, arquivo());
    EXPECT_EQ(f.edtNomeEmpresa->text(), S("Posto Central"));
    EXPECT_EQ(f.edtSMTP->text(), S("smtp.central.com.br"));
    EXPECT_TRUE(f.cbxAutenticado->isChecked());
    EXPECT_EQ(f.edtUsuario->text(), S("posto"));
    EXPECT_EQ(f.edtSenha->text(), S("segredo"));
    EXPECT_EQ(f.edtSenha->echoMode(), QLineEdit::Password);

    // Every field empty: the file goes away.
    f.btLimparClick();
    gravador.limpa();
    f.btOkClick();
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_EQ(gravador.textos(), QStringList{S("Configurações salvas com sucesso.")});
}

TEST_F(ConfigEmailTest, RefusedSettingsPointAtTheField)
{
    TfEnviarEmail f(nullptr, nullptr, arquivo());
    f.show();
    preenche(f);
    f.edtDe->setText(S("posto@"));
    f.btOkClick();
    EXPECT_EQ(gravador.textos(), QStringList{S("E-mail de envio inválido.")});
    EXPECT_EQ(f.tbsMain->currentWidget(), f.tsConfiguracao);
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(ConfigEmailTest, OptionAndAuthenticationSwitches)
{
    TfEnviarEmail f(nullptr, nullptr, arquivo());
    preenche(f);
    f.rbClienteEmail->setChecked(true);
    f.openvioClick();
    EXPECT_FALSE(f.edtSMTP->isEnabled());
    EXPECT_EQ(f.edtSMTP->text(), S(""));
    EXPECT_FALSE(f.cbxAutenticado->isChecked());
    EXPECT_FALSE(f.pnlAutenticado->isEnabled());
    EXPECT_EQ(f.edtSenha->text(), S(""));
    EXPECT_FALSE(f.lblClienteEmail->text().isEmpty());

    f.rbComponenteNativo->setChecked(true);
    f.openvioClick();
    EXPECT_TRUE(f.edtSMTP->isEnabled());
    EXPECT_TRUE(f.cbxAutenticado->isChecked());
    EXPECT_TRUE(f.pnlAutenticado->isEnabled());
}

TEST_F(ConfigEmailTest, SendingPageNeedsSavedSettings)
{
    TfEnviarEmail f(nullptr, nullptr, arquivo());
    f.tbsMain->setCurrentWidget(f.tsTeste);
    EXPECT_EQ(f.tbsMain->currentWidget(), f.tsConfiguracao);
    EXPECT_EQ(gravador.textos(), QStringList{S("Preencher todas as informações de configuração. ")});

    preenche(f);
    f.btOkClick();
    f.tbsMain->setCurrentWidget(f.tsTeste);
    EXPECT_EQ(f.tbsMain->currentWidget(), f.tsTeste);
}

TEST_F(ConfigEmailTest, SmtpFailuresLeaveTheFormUsable)
{
    TfEnviarEmail f(nullptr, nullptr, arquivo());
    f.esperaSucessoMs = 0;
    preenche(f);
    f.cbxAutenticado->setChecked(false);
    f.cbxAutenticadoClick();
    f.edtSMTP->setText(S("127.0.0.1:1"));
    f.btOkClick();
    gravador.limpa();

    f.btEnviarClick();
    EXPECT_EQ(gravador.textos(), QStringList{S("E-mail de destino não pode ficar em branco.")});
    f.edtPara->setText(S("cliente@exemplo.com"));
    gravador.limpa();
    f.btEnviarClick();
    EXPECT_EQ(gravador.textos(), QStringList{S("Assunto não pode ficar em branco.")});

    f.edtAssunto->setText(S("Teste"));
    f.tbsMain->setCurrentWidget(f.tsTeste);
    gravador.limpa();
    f.btEnviarClick();
    EXPECT_FALSE(f.EmailEnviado);
    ASSERT_EQ(gravador.textos().size(), 1);
    EXPECT_TRUE(gravador.textos()[0].startsWith(
        S("Não foi possível conectar ao servidor de e-mail.\rReveja suas configurações.\r\nMotivo:")));
    EXPECT_EQ(f.tbsMain->currentWidget(), f.tsConfiguracao);
    EXPECT_TRUE(f.lblWait->isHidden());
}

TEST_F(ConfigEmailTest, MailClientHandOffReportsWhatHappened)
{
    // A stand-in mail-client program on the PATH records its arguments.
    QTemporaryDir bin;
    const QString registro = bin.filePath(QStringLiteral("args.txt"));
    const QString programa = bin.filePath(QStringLiteral("xdg-email"));
    const auto escreve = [&](int codigo) {
        QFile p(programa);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
        p.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\nexit %2\n")
                    .arg(registro)
                    .arg(codigo)
                    .toUtf8());
        p.close();
        p.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QByteArray caminhoAntes = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());

    TfEnviarEmail f(nullptr, nullptr, arquivo());
    f.esperaSucessoMs = 0;
    f.rbClienteEmail->setChecked(true);
    f.openvioClick();
    f.edtPara->setText(S("cliente@exemplo.com"));
    f.edtAssunto->setText(S("Nota fiscal"));
    f.mmMensagem->setPlainText(S("Segue a nota."));
    f.lblAnexo->setText(S("/tmp/nota.pdf"));

    // No mail client at all.
    EXPECT_THROW(f.btEnviarClick(), ErroNegocio);
    EXPECT_FALSE(f.EmailEnviado);

    escreve(0);
    QPointer<TFrmProgressoNFSE> progresso = TFrmProgressoNFSE::abre();
    f.btEnviarClick();
    EXPECT_TRUE(f.EmailEnviado);
    EXPECT_TRUE(progresso->isVisible()) << "shown again after the mail client";
    delete progresso.data();
    QFile r(registro);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{S("--utf8"), S("--subject"), S("Nota fiscal"), S("--body"), S("Segue a nota."),
                           S("--attach"), S("/tmp/nota.pdf"), S("cliente@exemplo.com")}));
    r.close();

    escreve(3);
    try {
        f.btEnviarClick();
        ADD_FAILURE() << "a failed hand-off must be reported";
    } catch (const ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Email não foi enviado!")));
    }
    EXPECT_FALSE(f.EmailEnviado);
    qputenv("PATH", caminhoAntes);
}

TEST_F(ConfigEmailTest, EnterChecksTheFieldItLeaves)
{
    FormTeclado f(nullptr, nullptr, arquivo());
    f.show();
    f.activateWindow();
    f.edtDe->setFocus();
    f.edtDe->setText(S("posto@@central.com"));
    f.enter();
    EXPECT_EQ(gravador.textos(), QStringList{S("E-mail de envio inválido.")});
    EXPECT_EQ(f.focusWidget(), f.edtDe);

    gravador.limpa();
    f.edtDe->setText(S("posto@central.com"));
    f.enter();
    EXPECT_TRUE(gravador.textos().isEmpty());
    EXPECT_NE(f.focusWidget(), f.edtDe);
}

TEST(ProgressoNFSE, CountsAndShowsTheMessage)
{
    TFrmProgressoNFSE p;
    p.PIniciaProgresso(3);
    p.PAvancaProgresso();
    p.PAvancaProgresso();
    p.PMensagem(S("Enviando lote 1"));
    EXPECT_EQ(p.Progresso->value(), 2);
    EXPECT_EQ(p.Progresso->maximum(), 3);
    EXPECT_EQ(p.LbMensagem->text(), S("Enviando lote 1"));
    EXPECT_EQ(p.windowTitle(), S("Nota Fiscal de Serviço Eletrônica"));
}

TEST_F(ConfigEmailTest, OneCallSendShowsTheFormWhenNothingIsConfigured)
{
    const QString antes = globais().DiretorioExecutavel;
    globais().DiretorioExecutavel = pasta.path() + QLatin1Char('/');
    bool mostrado = false;
    QTimer::singleShot(0, [&] {
        if (auto *f = qobject_cast<TfEnviarEmail *>(QApplication::activeModalWidget())) {
            mostrado = true;
            f->reject();
        }
    });
    EXPECT_FALSE(FEnviaEmail(S("cliente@exemplo.com"), S("Assunto"), S("Corpo"), QString()));
    EXPECT_TRUE(mostrado);
    globais().DiretorioExecutavel = antes;
}
