#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

namespace produtos {

// The storage locations of the main menu: their description on the base register form.
class TCdLocProd : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCdLocProd(QWidget *parent = nullptr);
};

} // namespace produtos
