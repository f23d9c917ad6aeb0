#pragma once

#include "shell/cadastro/Cadastro.h"

// "Cadastro de Dados Gerais da Redução Z" as a register: the key typed as the printer and the date,
// the counters, the bar and the texts. Its rows are read and written through station/DadosRedZ.h
// by the form (station/ui/DadosRedZ.h), not by the generic repository: the key is the branch,
// the printer and the date, and a branch also sees the older "00" rows. So it is not among the
// registers the structural check walks.
namespace posto {

// The parts of the key as the form's controls are named.
inline constexpr int ParteEcfRedZ = 0, ParteDataRedZ = 1;

const shell::DescricaoCadastro &descricaoDadosRedZ();

} // namespace posto
