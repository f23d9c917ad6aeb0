#pragma once

#include "billing/faturamento/EmissoresEletronicos.h"

#include <QString>

// The NFS-e area's texts shown from more than one file.
namespace nfse {

// A batch the city had not processed after the last consultation: the text the invoicing tells.
inline QString FMsgLoteNaoProcessado(const QString &lote)
{
    return faturamento::FMsgLoteNFSePendente(lote);
}

} // namespace nfse
