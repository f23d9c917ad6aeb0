#pragma once

#include "shell/ui/FrmCadastroBasico.h"

namespace receitas {

// "Cadastro de Médicos": the doctors' register on the shared register form.
class TFormMedicos : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFormMedicos(QWidget *parent = nullptr);
};

} // namespace receitas
