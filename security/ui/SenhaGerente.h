#pragma once

#include "DialogoSenha.h"

#include "shell/db/Conexao.h"

class QLineEdit;
class QPushButton;

namespace seguranca {

// "Senha": the release password, at most three wrong tries, or a manager through
// "Senha &Alçada".
class TFSenhaGerente : public DialogoSenha
{
    Q_OBJECT
public:
    explicit TFSenhaGerente(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *BtSenhaAlcada = nullptr;

    double Tentativas = 0;
    QString UsuarioAlcada;

    // hashEsperado is a stored password hash (the release password's, PARACAD.SENHALIBHASH).
    bool FConfirmaSenha(const QString &hashEsperado, bool mostraAlcada);
    // Against the installation's release password.
    bool FConfirmaSenha(bool mostraAlcada);

private:
    void OKBtnClick();
    void BtSenhaAlcadaClick();

    db::Conexao &m_conexao;
    QString m_hashEsperado;
};

} // namespace seguranca
