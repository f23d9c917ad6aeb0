#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// F7's client panel of the counter order ("F7  &Nome"): the client typed there becomes the order's.
namespace pdv {

struct ClienteDoPainel : shell::Recusa
{
    QString codigo; // zero-padded to 8
    QString nome;
    QString codPrazo;          // the client's own term, for the term field
    bool abrePesquisa = false; // an empty code: the client search
};

// CodClienteExit (Enter on the code): a missing or inactive client refused, a blocked one refused
// unless PARAPDV.PERMITIRVENDACLIBLOQ is "S" (then only warned).
ClienteDoPainel CodClienteExit(db::Conexao &conexao, const QString &texto, bool permitirVendaCliBloq);

// BtOkNomeClick: the code read again; a missing or inactive client keeps the panel open.
ClienteDoPainel BtOkNomeClick(db::Conexao &conexao, const QString &texto);

} // namespace pdv
