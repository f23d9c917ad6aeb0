#pragma once

#include "printing/PrintFast.h"
#include "shell/cadastro/Cadastro.h"

// A register's list on the text engine: the page header of the request, then its lines.
namespace impressao {

// The page heading text listings share: header on, the page width, the centred title, the branch's
// name and the system title on the left under it, and the column headers ("text,column;..." as the
// engine reads them) when given; other heading fields are left as they are.
void PCabecalhoLista(TPrintFast &pf, int largura, const QString &titulo, const QString &filial,
                     const QString &sistema, const QString &colunas = {});

// Before the printer set-up: header on, width, title, branch and system lines, column headers.
void PPreparaListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido);
// Each line's texts at their columns; an empty line is a blank line.
void PEscreveListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido);

} // namespace impressao
