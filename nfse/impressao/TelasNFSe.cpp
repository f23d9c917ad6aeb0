#include "nfse/impressao/TelasNFSe.h"

namespace nfse {

namespace {
ITelasNFSe *g_telas = nullptr;
}

void instalaTelasNFSe(ITelasNFSe *telas)
{
    g_telas = telas;
}

ITelasNFSe *telasNFSe()
{
    return g_telas;
}

} // namespace nfse
