#pragma once

#include "printing/PrintFast.h"
#include "shell/cadastro/Cadastro.h"

// A register's list on the text engine: the page header of the request, then its lines.
namespace impressao {

// Before the printer set-up: header on, width, title, branch and system lines, column headers.
void PPreparaListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido);
// Each line's texts at their columns; an empty line is a blank line.
void PEscreveListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido);

} // namespace impressao
