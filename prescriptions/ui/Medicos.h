#pragma once

#include "shell/ui/FrmCadastroBasico.h"

namespace receitas {

// "Cadastro de Médicos": the doctors' register on the shared register form, with the address looked
// up by its postal code (leaving an 8-digit CEP with Enter, the button beside it, F9 in Inclusão
// going to it) and the cities register at hand.
class TFormMedicos : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFormMedicos(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaF9(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    void PMostraBotoes() override;

private:
    // The address of the postal code typed, the city checked after it.
    void PBuscaCep();
    void PIncluiCidade();
    // The city is asked for before its state: refused, the focus on the state.
    void PCidadeSemEstado();
    bool editando() const;
    bool m_avisoEstadoPendente = false;
};

} // namespace receitas
