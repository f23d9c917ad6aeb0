#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"

class QWidget;

namespace compras {

// PImprimeAutorizacao: the print prompt, the authorisation of the entry's titles (or of its freight
// bill's), then the counter of the copies one up; nothing found is said, a failed counter only shown.
void PImprimeAutorizacao(QWidget *form, db::Conexao &conexao, const EntradaProdutos &e, bool frete);
// After a finalisation, with PARATLM.IMPRIMEAUTORIZENTPROD "S": asks for the entry's authorisation and,
// for a FOB freight bill, for the freight's, printing each one accepted.
void POfereceAutorizacoes(QWidget *form, db::Conexao &conexao, const EntradaProdutos &e);

} // namespace compras
