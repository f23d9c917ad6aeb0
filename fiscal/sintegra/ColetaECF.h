#pragma once

#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

namespace db {
class Conexao;
}

// The fiscal-printer records of the month (60M, 60A, 60D, 60I, 60R and the GAM-57 88E codes) from the
// coupons, the rows kept by hand in SINTEGRA60x and the Z reductions.
namespace sintegra {

// What one coupon item gives the records, from its gross, its discount and the coupon's.
struct ValoresItemECF
{
    Decimal Share, Acrescimo, Desconto, Liquido;
};
// gross = quantity x unit price; netCoupon = the coupon's items' gross minus their discounts. The
// share is 0 when it falls outside 0..1 (a zero-net coupon spreads nothing); a discount reaching the
// gross stops a cent below it.
ValoresItemECF FValoresItemECF(const Decimal &bruto, const Decimal &descontoItem, const Decimal &liquidoCupom,
                               const Decimal &descontoCupom, const Decimal &acrescimoCupom);
// The rate code: "ISS" for a service, "N", "F" or "I" by the zero-rate kind, "I" at 0 %, else the rate
// x 100 in four digits (18 gives "1800").
QString FCodigoAliquotaECF(bool servico, const QString &tipoAliqZero, const Decimal &aliquota);
// A rate code that carries ICMS (none of "N", "ISS", "F", "I").
bool FAliquotaTributada(const QString &codigo);
// A Z-reduction totaliser as record 60A names it: "ISS" for one holding "S", a taxed "T1800" as
// "1800", any other by its first letter ("F1" gives "F").
QString FAliquotaTotalizadorZ(const QString &totalizador);

void PVerificaECF(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                  TDMSintegra &dm);

} // namespace sintegra
