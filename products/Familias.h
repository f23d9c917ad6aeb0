#pragma once

#include "shell/cadastro/Cadastro.h"

// Product families (across groups and subgroups), described for the shared register form.
namespace produtos {

const shell::DescricaoCadastro &descricaoFamilias();

// Whether the family's prescription flag is kept: the parameters record prescriptions with the
// product ("P") and keep the clients' ophthalmic data ("S"). Otherwise it is stored as 0.
bool FReceitasNaFamilia(db::Conexao &conexao);

} // namespace produtos
