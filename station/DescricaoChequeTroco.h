#pragma once

#include "shell/cadastro/Cadastro.h"

// "Cadastro de Cheque Troco" as a register: the key typed as the bank, the agency, the account and
// the sheet's number, the registration date, the bar and the texts. Its rows are read and written
// through station/ChequeTroco.h by the form (station/ui/ChequeTroco.h), not by the generic
// repository: the key also holds the branch, and an issued sheet is never altered. So it is not
// among the registers the structural check walks.
namespace posto {

// The parts of the key as the form's controls are named.
inline constexpr int ParteBancoCheque = 0, ParteAgenciaCheque = 1, ParteContaCheque = 2,
                     ParteNumeroCheque = 3;

const shell::DescricaoCadastro &descricaoChequeTroco();

} // namespace posto
