#pragma once

#include "shell/cadastro/Cadastro.h"

#include <QString>

// Shift codes, shared by all branches. "00" belongs to the daily measurement and is never a shift
// of this register.
namespace posto {

const shell::DescricaoCadastro &descricaoTurnos();

// The code as stored: zero-padded to two ("3" gives "03").
QString FNormalizaCodigoTurno(const QString &codigo);
// The code proposed on Inclusão: the last code plus one, two digits ("07" gives "08"), "01" on an
// empty table; after "99" the first free code from "01"; "00" never; the largest numeric code
// counts when the last one is not a number.
QString FProximoTurno(db::Conexao &conexao);
// Why the shift may not be deleted: a coupon of any branch names it, or an opening not yet closed
// uses it (it could never be closed); empty when it may.
QString FMotivoTurnoNaoExclui(db::Conexao &conexao, const QString &codTurno);

} // namespace posto
