#pragma once

#include "shell/ui/FrmCadastroBasico.h"

// The mobile-carrier and country registers, each its description on the base register form.
namespace clientes {

class TFCdOpCel : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdOpCel(QWidget *parent = nullptr);
    // The carriers keep a level of their own (FNivelAcessoOperadoras).
    void FNivelAcesso(QString &nivel) override;
};

class TFCadPaises : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadPaises(QWidget *parent = nullptr);

protected:
    void PImprimeLista(shell::PedidoLista &pedido) override;
};

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsClientes();

} // namespace clientes
