#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// Checks of a client or seller code typed in a form, and whether a client may buy on credit.
// A refusal is the warning the form shows (box "Atenção!"); database errors propagate.
namespace shell {

// The code field of a form: the routines zero-pad or clear its text.
struct CampoCodigo
{
    QString texto;
    bool habilitado = true;
};

// The client checks' answer: nome is the accepted client's NOME, empty when none was accepted;
// aviso is the warning of a client not accepted.
struct ClienteValidado
{
    bool valido = true;
    QString nome{};
    Recusa aviso{};
};

// A blocked or inactive client is reported and the field cleared, and the result is still valid
// (the caller sees an empty code); not valid only for an unknown client.
ClienteValidado FValidaCliente(db::Conexao &conexao, CampoCodigo &campo);
// As FValidaCliente; the blocked test only when verificaBloqueio.
ClienteValidado FValidaClienteBloqueio(db::Conexao &conexao, CampoCodigo &campo, bool verificaBloqueio);
// An unknown seller (VENDEND) is refused and the field cleared.
Recusa FValidaVendedor(db::Conexao &conexao, CampoCodigo &campo);

// Adds to total the client's open receivables (situations 1, 3 and 5) of every branch, in the base
// currency; with pararNoAtraso, stops at the first title due before the movement date and sets
// temAtraso. total is not reset.
void PSomaDebitosCliente(db::Conexao &conexao, const Sessao &sessao, const QString &codCliente,
                         Decimal &total, bool &temAtraso, bool pararNoAtraso);

// Credit for a sale of valorVenda: not blocked, not deactivated, within the credit limit (when
// there is one), without overdue titles when PARACAD.BLOQCLIDEBITO is "S", registration not
// expired. A blocked or deactivated client's field is cleared.
Recusa FValidaCreditoCliente(db::Conexao &conexao, const Sessao &sessao, CampoCodigo &campo,
                             const Decimal &valorVenda);

} // namespace shell
