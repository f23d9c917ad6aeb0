#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// Manufacturers found by their CNPJ.
namespace produtos {

// The code of a manufacturer whose CNPJ has the digits of `cnpj`, however either is punctuated,
// other than `exceto`; empty when there is none or `cnpj` has no digits.
QString FFabricanteDoCnpj(db::Conexao &conexao, const QString &cnpj, const QString &exceto = {});

} // namespace produtos
