#pragma once

#include "DialogoSenha.h"

#include "security/Alcada.h"
#include "security/LeitorBiometrico.h"
#include "shell/db/Conexao.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace seguranca {

// User and password edits, Ok and Cancelar, and the fingerprint area of the supervisor dialogs.
class TFCredenciaisAlcada : public DialogoSenha
{
    Q_OBJECT
public:
    TFCredenciaisAlcada(db::Conexao &conexao, QWidget *parent);

    QLineEdit *EdUsuario = nullptr;
    QLineEdit *EdSenha = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;
    QFrame *PanelBiometria = nullptr;
    QLabel *lbMensagemSenhaBiometrica = nullptr;
    QLabel *LbAguardaLeitor = nullptr;
    QPushButton *BtReativarLeitor = nullptr;

    bool SomenteGerentes = false;
    // The users the reader may recognise: loaded once per showing.
    TColecaoUsuarioBiometrico UsuariosBiometricos;

    // Arms the fingerprint area when a reader model is configured and a reader is there.
    void PAtivaLeitor();
    // F2: the reader off and on again.
    void PReativaLeitor();
    TColecaoUsuarioBiometrico FCarregaUsuariosBiometricos();
    // After each capture: the recognised user goes through the dialog's checks.
    void PCapturaConcluida(bool actionResult, const QString &mensagem);

protected:
    void BtOkClick() { validaEConfirma(); }
    // The checks and the confirmation of a user, typed or recognised by the reader.
    bool validaEConfirma();
    virtual bool FValidaUsuario() = 0;
    virtual void PConfirma() = 0;
    // Detaches the reader when the dialog closes, however it closes.
    void done(int resultado) override;
    // The typed credentials as CADUSUA holds them; an unreadable table is shown and counts
    // as no user.
    std::optional<CredenciaisUsuario> credenciais();
    void mostraInformacao(const QString &texto);

    db::Conexao &m_conexao;
    QString m_modeloLeitor;
    QString m_erroAtivacao; // the activation warning's text, which differs per dialog
    bool m_reativacaoEscondeMensagem = true;
    bool m_carregados = false;
    bool m_ligado = false;    // this dialog's handler is on the reader
    QString m_usuarioDigital; // the user the finger identified, while it is checked
};

// "Senha Alçada": the fifth unknown user, wrong password or switched-off user closes it refused,
// as the login counts them; mode "V" admits exchange releasers too.
class TFSenhaAlcada : public TFCredenciaisAlcada
{
    Q_OBJECT
public:
    explicit TFSenhaAlcada(db::Conexao &conexao, QWidget *parent = nullptr);

    QString Modo;        // "V" for the release of a sale
    PedidoAlcada Pedido; // the sale's figures in mode "V"
    bool Autorizado = false;
    QString Usuario;

    bool FValidaUsuario() override;
    void PConfirma() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    // True on the failure that closes the dialog.
    bool contaFalha();
    int m_falhas = 0;
};

// "Senha Alçada" with one attempt: any refusal closes it.
class TFSenhaLiberacao : public TFCredenciaisAlcada
{
    Q_OBJECT
public:
    explicit TFSenhaLiberacao(db::Conexao &conexao, QWidget *parent = nullptr);

    bool Autorizado = false;

    bool FValidaUsuario() override;
    void PConfirma() override;

protected:
    void showEvent(QShowEvent *evento) override;
};

} // namespace seguranca
