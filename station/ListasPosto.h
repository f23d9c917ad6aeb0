#pragma once

#include "shell/cadastro/Cadastro.h"

// The printed lists of the station's registers: every branch's records, in description order or
// in code order as the clerk answers.
namespace posto {

// "Deseja emitir relatório em ordem alfabética ?..." as the lists ask it.
QString perguntaOrdemAlfabetica();

void PMontaListaPosto(db::Conexao &conexao, const shell::Sessao &sessao, const shell::DescricaoCadastro &d,
                      shell::PedidoLista &pedido, bool alfabetica);

} // namespace posto
