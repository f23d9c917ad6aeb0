#pragma once

#include "shell/db/Conexao.h"

#include <functional>

class QWidget;

// "Con&figurar" of the purchase entry: the entry's settings dialog ("Configurações de Entrada de Nota
// Fiscal"), built by the entry's finalisation and installed once at start; until then the button says it
// is missing.
namespace compras {

using AbreConfiguracaoEntrada = std::function<void(QWidget *dono, db::Conexao &conexao)>;
void instalaConfiguracaoEntrada(AbreConfiguracaoEntrada abre);

// The dialog shown modally over `dono`, or the warning that it is not installed.
void BtConfigurarClick(QWidget *dono, db::Conexao &conexao);

} // namespace compras
