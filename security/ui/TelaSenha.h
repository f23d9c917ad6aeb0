#pragma once

#include "security/LeitorBiometrico.h"
#include "security/Login.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace shell {
class TMenuPrin;
}

namespace seguranca {

class TGanchoTempoOcioso;

// The login window "Senha Inicial": the only way into the system. Created once per run by the
// main window and shown modally on the first activation and on every change of user or branch.
class TTelaSenha : public QDialog
{
    Q_OBJECT
public:
    explicit TTelaSenha(db::Conexao &conexao,
                        const std::vector<shell::ItemMenu> &arvore = shell::FArvoreMenu(),
                        QWidget *parent = nullptr);
    ~TTelaSenha() override;

    // Shows the login modally over the main window (nullptr in tests of the form alone); false when
    // the program must end (given up, refused for good, or the ADMIN password not set).
    bool executa(shell::TMenuPrin *menu);

    // The lock screen of the idle timer: only the password of the user who is working may be
    // typed; a right one runs the whole validation and start of work again. Nothing when the login
    // is already showing; false when the program must end.
    bool PBloqueia();
    bool Bloqueio() const { return m_bloqueio; }

    TLogin &login() { return *m_login; }
    // Idle minutes of the user who logged in, in milliseconds; 0 for none.
    int tempoOciosoMs() const { return m_tempoOciosoMs; }

    QToolButton *Image1 = nullptr; // click: the user's password change
    QLabel *LbEmpresa = nullptr;
    QLineEdit *Usuario = nullptr;
    QLineEdit *Senha = nullptr;
    QLineEdit *DataMov = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *CodEmpresa = nullptr;
    QComboBox *MostraEmpresa = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

    TGanchoTempoOcioso *TempoOcioso1 = nullptr;
    // Shown only while a fingerprint reader is active.
    QWidget *PanelBiometria = nullptr;
    QLabel *LbAguardaLeitor = nullptr;
    QPushButton *BtReativarLeitor = nullptr;

    void BtOkClick();
    void BtCancelarClick();
    void Image1Click();
    // The idle time ran out: the lock screen, unless the login is showing.
    void TempoOcioso1Ocioso();
    // F2 or "F2 - Reativar Leitor".
    void PReativaLeitor();

protected:
    void reject() override;

private:
    bool UsuarioExit2();
    bool DataMovExit2();
    bool CodEmpresaExit2();
    void PHabilitaCampos();
    void PDesabilitaCampos();
    void PAplicaFilialLocal();
    void PPreencheFiliais();
    void PEncerraSistema();
    void aplicaEstado(const EstadoUsuario &estado);
    void aplicaCampo(const ResultadoCampo &r, QLineEdit *edit);
    QLineEdit *editDe(CampoLogin campo) const;
    bool filialEditavel() const;
    void PIniciaSistema(const ResultadoLogin &r);
    void PValidaLogin(bool porDigital);
    void PIniciaLeitorBiometrico();
    void PLeituraDigital();
    void PLiberaLeitor();
    bool PDefineSenhaAdmin();

    db::Conexao &m_conexao;
    std::unique_ptr<TLogin> m_login;
    shell::TMenuPrin *m_menu = nullptr;
    bool m_encerrar = false;
    bool m_bloqueio = false;
    std::optional<TColecaoUsuarioBiometrico> m_usuariosBiometricos;
    int m_tempoOciosoMs = 0;
};

// Asks the first ADMIN password twice (a new database has none); rejected: nothing stored.
class TDefineSenhaAdmin : public QDialog
{
    Q_OBJECT
public:
    TDefineSenhaAdmin(TLogin &login, QWidget *parent = nullptr);
    QLineEdit *SenhaNova = nullptr;
    QLineEdit *ConfirmaSenha = nullptr;
    QPushButton *BtOk = nullptr;

private:
    void BtOkClick();
    TLogin &m_login;
};

// The branch register opened on the branch, in Alteração (when the user's level opens it).
void PAbreCadastroFilial(shell::TMenuPrin &menu, const QString &codEmpresa);

} // namespace seguranca
