#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace posto {

// A pump fill not invoiced yet, as MVABAST keeps it.
struct AbastecimentoPendente
{
    QDate data;
    QString hora, codBico;
    Decimal litragem;
};

// The fills whose EMITIDO is "N", of every branch, in the order the engine reads them.
std::vector<AbastecimentoPendente> FAbastecimentosPendentes(db::Conexao &conexao);

} // namespace posto
