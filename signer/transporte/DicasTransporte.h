#pragma once

#include "signer/transporte/ClienteSoap.h"

#include <QString>

namespace transporte {

// The one line that says what failed ("Não foi possível localizar o servidor do WebService.").
QString FDescricaoFalha(FalhaTransporte falha);
// The hint appended to it: "Este erro acontece quando" and the usual causes, one per line.
QString FDicaFalha(FalhaTransporte falha);

} // namespace transporte
