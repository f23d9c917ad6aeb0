#include "EmissoresEletronicos.h"

#include "nfse/MensagensNFSe.h"

namespace faturamento {

QString FMsgLoteNFSePendente(const QString &lote)
{
    return nfse::FMsgLoteNaoProcessado(lote);
}

EmissoresNota &EmissoresNota::programa()
{
    static EmissoresNota e;
    return e;
}

} // namespace faturamento
