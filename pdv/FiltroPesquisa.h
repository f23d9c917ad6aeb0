#pragma once

#include "pdv/ConsultaPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// The search filter's checks beyond its dates (those are in ConsultaPedido.h): the client and the
// second sale number, and the filter the search takes from the dialog's texts.
namespace pdv {

// PARAFAT.PEDIRSEGNUMPDV "S": the filter asks the second sale number the client gave.
bool FPedeSegundoNumero(db::Conexao &conexao);

// The client typed in the filter: empty passes; a code is padded to 8 and its name answered; one not
// registered is refused ("Cliente não cadastrado!") with both client fields to clear.
struct ClienteFiltro : shell::Recusa
{
    QString codigo, nome;
};
ClienteFiltro FVerificaClienteFiltro(db::Conexao &conexao, const QString &digitado);

// The second sale number as the field keeps it once left: padded to 8, empty stays empty.
QString FSegundoNumeroFiltro(const QString &digitado);

// The filter of the dialog's checked texts: dates "dd/mm/yyyy" or empty (the widest period).
FiltroPedidos FFiltroDoDialogo(const QString &dataIni, const QString &dataFim, const QString &cliente,
                               const QString &pedidoCliente, bool somenteNaoFaturados);

} // namespace pdv
