#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace seguranca {

// "Altera Senha": the user of the login window changes his own password. The current password
// is checked against the stored hash and only the new password's hash is written.
class TFNovaSenha : public QDialog
{
    Q_OBJECT
public:
    // `usuarioLogin` and `senhaLogin` are the login window's fields: the first names the user,
    // the second takes the new password when the form closes after confirming.
    TFNovaSenha(db::Conexao &conexao, QLineEdit *usuarioLogin, QLineEdit *senhaLogin,
                QWidget *parent = nullptr);

    QLineEdit *SenhaAtual() const { return m_atual; }
    QLineEdit *SenhaNova() const { return m_nova; }
    QLineEdit *ConfirmaSenha() const { return m_confirma; }
    QPushButton *BtOk() const { return m_ok; }
    QPushButton *BtFechar() const { return m_fechar; }

    void BtOkClick();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool confereCampo(QLineEdit *campo);
    void aviso(const QString &texto, QLineEdit *volta);

    db::Conexao &m_conexao;
    QPointer<QLineEdit> m_usuarioLogin;
    QPointer<QLineEdit> m_senhaLogin;
    QLineEdit *m_atual = nullptr;
    QLineEdit *m_nova = nullptr;
    QLineEdit *m_confirma = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_fechar = nullptr;
};

} // namespace seguranca
