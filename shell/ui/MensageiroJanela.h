#pragma once

#include "shell/nucleo/Mensagens.h"

namespace shell {

// Shows the program's messages in modal message boxes (the program installs one at start).
class MensageiroJanela : public Mensageiro
{
public:
    void mostrar(TipoMensagem tipo, const QString &titulo, const QString &texto) override;
    bool confirmar(const QString &titulo, const QString &texto) override;
};

} // namespace shell
