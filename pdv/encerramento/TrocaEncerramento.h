#pragma once

#include "pdv/encerramento/ServicoEncerramento.h"

// The closing's steps around the goods exchange: the sale's stock check once the sale is written,
// and the exchange order written after the sale was billed.
namespace pdv {

// ConfereEstoque: PConfereEstoqueVenda when the writer moved the sale's stock (PARATLM.BAIXAESTGRVPDV
// "S", the operation updating stock, no ready delivery). Troca: PGravaTroca of the exchange the order
// carries, inside the closing's transaction.
void registraTroca(ServicoEncerramento &servico);

} // namespace pdv
