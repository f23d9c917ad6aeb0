#pragma once

#include "shell/ui/FrmCadastroBasico.h"

namespace produtos {

// Product families: their description on the base register form; the prescription flag is shown
// only where the parameters keep prescriptions, and stored as 0 elsewhere.
class TFormFamiliasProdutos : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFormFamiliasProdutos(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *evento) override;
    void PMostraDados() override;

private:
    bool m_parametrosLidos = false;
    bool m_receitas = false;
};

} // namespace produtos
