#pragma once

#include "pdv/impressao/ImpressaoPedido.h"
#include "shell/db/Valor.h"

#include <QString>

#include <set>

namespace db {
class Resultado;
}

// The credit-sale documents read their sources as text, the way their layout rows print them.
namespace pdv {

// A column's value as the layouts read it: numbers with a decimal comma and no thousands mark,
// dates "dd/mm/yyyy" (a time only when it has one), NULL empty.
QString FTextoValorDocumento(const db::Valor &valor);
// Integer, floating and fixed-point columns count as numbers.
bool FValorNumerico(const db::Valor &valor);

// Every row of a result as a source; `numericas` gets the columns holding numbers.
FonteImpressao FFonteDeResultado(const db::Resultado &r, std::set<QString> *numericas = nullptr);

// A layout's number text ("1.234,56", "1234,5", "") as a value; an empty text is 0.
Decimal FNumeroDoTexto(const QString &texto);

} // namespace pdv
