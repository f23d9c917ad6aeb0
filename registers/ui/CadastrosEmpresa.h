#pragma once

#include "registers/CadastrosEmpresa.h"
#include "shell/ui/FrmCadastroBasico.h"

// The company, fiscal and operation registers of the main menu, each on the base register form.
namespace cadastros {

// Each is its description on the base form: the field rules, the row checks and the audit and
// integration rows all come from it.
class TCadEst : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadEst(QWidget *parent = nullptr);
};

class TFrmCadBairro : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFrmCadBairro(QWidget *parent = nullptr);
};

class TCadTipoOP : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadTipoOP(QWidget *parent = nullptr);
};

class TCadForma : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadForma(QWidget *parent = nullptr);
};

class TFCdCausa : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdCausa(QWidget *parent = nullptr);
};

class TCadFili : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadFili(QWidget *parent = nullptr);

protected:
    // The main window shows the branch's name: a rename shows there once saved.
    void PConfirmaTransacao() override;
};

// The open instance of each form; empty once it closed.

} // namespace cadastros
