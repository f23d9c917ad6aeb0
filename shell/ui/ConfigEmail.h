#pragma once

#include "shell/nucleo/Globais.h"
#include "shell/servicos/Email.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace db {
class Conexao;
}

namespace shell {

// "Formulário de Configuração e Envio de E-mails": the settings of "ConfigMail.ini" and the
// sending. Other forms fill edtPara, edtAssunto, mmMensagem, lblAnexo or Anexos, call
// btEnviarClick and read EmailEnviado.
class TfEnviarEmail : public QDialog
{
    Q_OBJECT
public:
    // conexao (optional): tells whether the current branch issues NF-e (then Anexos are sent).
    explicit TfEnviarEmail(QWidget *parent = nullptr, db::Conexao *conexao = nullptr,
                           const QString &arquivo = arquivoConfiguracaoEmail(sessaoAtual()));

    QTabWidget *tbsMain = nullptr;
    QWidget *tsConfiguracao = nullptr;
    QWidget *tsTeste = nullptr;
    QRadioButton *rbComponenteNativo = nullptr;
    QRadioButton *rbClienteEmail = nullptr;
    QLabel *lblClienteEmail = nullptr; // what "Via MS - Outlook" does on this computer
    QLineEdit *edtNomeEmpresa = nullptr;
    QLineEdit *edtDe = nullptr;
    QLabel *lblSMTP = nullptr;
    QLineEdit *edtSMTP = nullptr;
    QCheckBox *cbxAutenticado = nullptr;
    QWidget *pnlAutenticado = nullptr;
    QLineEdit *edtUsuario = nullptr;
    QLineEdit *edtSenha = nullptr;
    QLabel *lblDe = nullptr;
    QLineEdit *edtPara = nullptr;
    QLineEdit *edtAssunto = nullptr;
    QPlainTextEdit *mmMensagem = nullptr;
    QLabel *lblAnexo = nullptr;
    QLabel *lblWait = nullptr;
    QPushButton *btEnviar = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btLimpar = nullptr;
    QPushButton *btCancelar = nullptr;

    bool EmpresaUsaNFe = false;
    QStringList Anexos;
    // Through SMTP, the message's text parts in place of the memo's text (MensagemEmail::partes).
    QList<ParteTextoEmail> PartesMensagem;
    bool EmailEnviado = false;
    // How long the success text stays (tests shorten it).
    int esperaSucessoMs = 3000;

    const QString &arquivo() const { return m_arquivo; }
    ConfiguracaoEmail configuracao() const;

    void carregaConfiguracao();
    void btOkClick();
    void btLimparClick();
    // Sends the message; through the desktop's mail client a failure throws ErroNegocio
    // ("Email não foi enviado!").
    void btEnviarClick();
    void openvioClick();
    void cbxAutenticadoClick();

private:
    void tbsMainChange(int pagina);
    bool verificaCampo(QWidget *campo);
    void focaCampo(CampoEmail campo);
    void enviaSmtp();
    void enviaClienteEmail();
    void aguarda(int ms);

    QString m_arquivo;
    bool m_existe = false;
};

// Sends one message with the installed settings; with the SMTP option and no server the form is
// shown for the user to configure it and false returned.
bool FEnviaEmail(const QString &para, const QString &assunto, const QString &mensagem, const QString &anexo,
                 db::Conexao *conexao = nullptr);

} // namespace shell
