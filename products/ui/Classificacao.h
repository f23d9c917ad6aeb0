#pragma once

#include "ClassesFiscais.h"
#include "Fabricantes.h"
#include "shell/ui/FrmCadastroBasico.h"

// The product classification registers of the main menu, each its description on the base form.
namespace produtos {

class TFCdGrupo : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdGrupo(QWidget *parent = nullptr);
};

class TFCdMenTb : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdMenTb(QWidget *parent = nullptr);
};

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsProdutos();

} // namespace produtos
