#pragma once

#include "billing/faturamento/NumeroNota.h"
#include "shell/db/Conexao.h"

#include <QString>

class QWidget;

namespace faturamento {

// FLiberaSaltoNumeracao: a manager's user and password for a gap in the invoices' numbers ("Senha de
// Alçada", always shown, under the invoicing form's name); no "PARAMETRO" audit row, since the invoicing
// records the released gap itself (FSaltoNumeracaoNF).
bool FLiberaSaltoNumeracao(db::Conexao &conexao, QWidget *parent = nullptr);

// Before the invoicing's transaction: when the number the next draw would give leaves a gap, the warning
// "Houve salto na numeração da nota fiscal.\rInforme a senha de gerente." and the manager's release.
// True when the invoicing may go on with the gap released (pass it to FSaltoNumeracaoNF); false without
// a gap or when refused.
bool FPedeLiberacaoSaltoNF(db::Conexao &conexao, const ContextoNumeracaoNF &contexto, const QString &serie,
                           QWidget *parent = nullptr);

} // namespace faturamento
