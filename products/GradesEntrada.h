#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

// A product's grades as the order entry lists them.
namespace produtos {

// PMontaGrade: "code - description" per PRODGRADE row in code order; kinds 1 and 2 by GRADE (the bare
// code without a GRADE row), kind 3 by its two sub-grades ("0102 - AZUL M"; the bare code when one is
// missing).
QStringList FItensGradeEntrada(db::Conexao &conexao, const QString &codProd, int tipoGrade);
// PMontaSub: "description - code" of the sub-grades of division 1 or 2 the product's grades use.
QStringList FSubgradesDoProduto(db::Conexao &conexao, const QString &codProd, int divisao);

} // namespace produtos
