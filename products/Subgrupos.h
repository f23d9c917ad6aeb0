#pragma once

#include "shell/cadastro/Cadastro.h"

// The product subgroups: each group's subdivisions, keyed by the group and the subgroup's code.
namespace produtos {

const shell::DescricaoCadastro &descricaoSubgrupos();

// The subgroup code as stored: a number zero-padded to three digits, any other text as typed.
QString FNormalizaSubgrupo(const QString &codigo);

// The listing in group and subgroup order, each group's code and description on the line of its
// first subgroup only.
void PMontaListaSubgrupos(db::Conexao &conexao, const shell::Sessao &sessao, shell::PedidoLista &pedido);

} // namespace produtos
