#pragma once

#include "pdv/printing/PortaDocumentoCredito.h"
#include "pdv/printing/RotasImpressao.h"

// The print routes' hooks of the promissory notes and the layout booklet, over the screen's print
// dialogs.
namespace pdv {

PortaDocumentoCredito FPortaDasRotas(IDialogosImpressao &dialogos);
void PInstalaDocumentosCredito(ImpressoesPedido &impressoes, db::Conexao &conexao,
                               const shell::Sessao &sessao, IDialogosImpressao &dialogos);

} // namespace pdv
