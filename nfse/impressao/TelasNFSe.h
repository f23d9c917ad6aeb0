#pragma once
// The screens the NFS-e printout and e-mail run on, installed by the program (nfse/ui).

#include "nfse/impressao/EmailNFSe.h"
#include "nfse/impressao/ImprimeNFSe.h"

namespace nfse {

class ITelasNFSe : public ISaidaImpressaoNFSe, public ITelasEmailNFSe
{
};

// nullptr: none (the issuer then refuses to print or send).
void instalaTelasNFSe(ITelasNFSe *telas);
ITelasNFSe *telasNFSe();

} // namespace nfse
