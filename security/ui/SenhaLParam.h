#pragma once

#include "DialogoSenha.h"

#include "shell/db/Conexao.h"

class QLineEdit;
class QPushButton;

namespace seguranca {

// "Senha de Alçada": a manager's user and password before a parameter form saves.
class TFSenhaLParam : public DialogoSenha
{
    Q_OBJECT
public:
    explicit TFSenhaLParam(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *EdUsuario = nullptr;
    QLineEdit *EdSenha = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

    // Chave is the calling form's name. With Verificar the dialog shows only when the
    // parameters ask for it and the release is written to MOVLOG.
    bool FLiberaParametro(const QString &chave, bool verificar);

    bool FSolicitaSenhaParametros();
    bool FValidaUsuario();
    void PRegistraLiberacao(const QString &chave);

private:
    db::Conexao &m_conexao;
};

} // namespace seguranca
