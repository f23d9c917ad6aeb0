#pragma once

namespace nfse {

// Installs the shell's NFS-e progress window as the NFS-e road's progress (FuncoesNFSe's calls):
// created and shown on PMostraProgresso, freed on PFechaProgresso.
void instalaProgressoJanelaNFSe();

} // namespace nfse
