#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

// The fiscal-class register: its description on the base form, with the NBM code and IPI rate
// checked as they are left with Enter.
namespace produtos {

class TFCdClasFi : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdClasFi(QWidget *parent = nullptr);

    // Each true when the field passes (a disabled one does); a refusal shows its message and
    // keeps the focus on the field.
    bool CodNBMExit2();
    bool FValidaAliqIPI();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FValidaDados() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    void recusa(QWidget *campo, const QString &mensagem);
};

} // namespace produtos
