#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

// Amounts in other currencies than the base currency "01", converted at a date through the base
// currency with the quotations of the currency register (IDENMOE, VLMOEDA). No rounding.
namespace shell {

inline constexpr const char *MoedaBase = "01";

// The quotation in force at the date ("dd/mm/yyyy"): the latest one on or before it; 1 when
// there is none or it is 0 to 4 decimals. Throws ErroConversao for an invalid date.
Decimal FCotacaoMoeda(db::Conexao &conexao, const QString &codMoeda, const QString &data);
// IDENMOE.MULTDIV: "M" when the amount times the quotation is the base amount; empty for an
// unknown currency.
QString FMultDivMoeda(db::Conexao &conexao, const QString &codMoeda);

// The amount in MoedaDestino. Equal or empty codes give the amount unchanged (without reading the
// database); an empty date is the movement date.
Decimal FConverteMoedaBase(db::Conexao &conexao, const Sessao &sessao, const QString &moedaOrigem,
                           const QString &moedaDestino, const QString &data, const Decimal &valor);
Decimal FConverteMoeda(db::Conexao &conexao, const Sessao &sessao, const QString &moedaOrigem,
                       const QString &moedaDestino, const QString &data, const Decimal &valor);
Decimal FConverteMoedaValor(db::Conexao &conexao, const Sessao &sessao, const QString &moedaOrigem,
                            const QString &moedaDestino, const QString &data, const Decimal &valor);

} // namespace shell
