#pragma once

#include "billing/impressao/CargaImpressaoNota.h"
#include "billing/variospedidos/FaturaVariosPedidos.h"
#include "shell/nucleo/Sessao.h"

namespace app {

// The invoicing's steps after the commit that print: the order in the entry's print mode (its credit
// checked there under VarianteLimiteCreditoNaImpressao), the invoices, the proposal or the order
// through the print prompt, and the duplicatas under PARATLM.EmiteDuplicataNaNF.
void instalaPosFaturamento();

// The several orders' form prints the invoices of a committed run on the pre-printed form.
void instalaImpressaoVariosPedidos();
// What the printout of a committed run takes from the window (copies of its memos) and the run.
faturamento::NotasVariosPedidos FNotasDoRun(const faturamento::JanelaVariosPedidos &janela,
                                            const faturamento::ResultadoVariosPedidos &run,
                                            bool pedidosNaObservacao, const shell::Sessao &sessao);

} // namespace app
