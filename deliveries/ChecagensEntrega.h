#pragma once

#include "shell/db/Conexao.h"

#include <QString>

// The code checks of the delivery dialogs: the typed code padded with zeros, looked up, refused with the
// Portuguese text the dialog shows (empty when accepted; an empty code is accepted as none).
namespace entregas {

QString FValidaRota(db::Conexao &conexao, QString &codRota); // 5 digits; "Rota não cadastrada!"
QString FValidaFilial(db::Conexao &conexao,
                      QString &codEmpresa); // 2 digits; "Código de empresa não Cadastrado !"

} // namespace entregas
