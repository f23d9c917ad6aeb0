#pragma once

#include "shell/cadastro/Cadastro.h"

// "Registro das Análises de Qualidade" as a register: the receipt's number as the key (proposed on
// inclusion, given on saving), its issue date, the bar and the texts. Its rows and items are read and
// written through station/AnalisesCombustivel.h by the form (station/ui/RegAnaComb.h), not by the
// generic repository: a receipt is its branch's and holds its items. So it is not among the
// registers the structural check walks.
namespace posto {

const shell::DescricaoCadastro &descricaoAnalisesCombustivel();

} // namespace posto
