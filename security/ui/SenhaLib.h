#pragma once

#include "DialogoSenha.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace seguranca {

// "Liberação": one password typed for the caller, which compares it itself.
class TFSenhaLib : public DialogoSenha
{
    Q_OBJECT
public:
    explicit TFSenhaLib(QWidget *parent = nullptr);

    QLineEdit *EdtSenha = nullptr;
    QPushButton *btOkReceber = nullptr;
    QPushButton *btCancReceber = nullptr;

    // The typed text after Ok, Esc or the close box; nothing after Cancelar. Callers check it
    // with FConfereSenhaLiberacao.
    std::optional<QString> FDigitaSenha();

private:
    bool m_cancelado = false;
};

} // namespace seguranca
