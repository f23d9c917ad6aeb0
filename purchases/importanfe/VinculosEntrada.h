#pragma once
// What an entry's deletion undoes of its import: the imported file's record and the claim of the sister
// branch's transfer invoice it received. Installed by the program as the entry's port.
#include "purchases/entrada/PortasGravacao.h"

namespace compras {

class VinculosEntradaImportada : public IVinculosEntrada
{
public:
    void PExcluiNfeImportada(db::Conexao &conexao, const ChaveEntrada &chave) override;
    void PLiberaNotaTransferencia(db::Conexao &conexao, const QString &nfSaidaTransf) override;
};

// Puts the port into the entry's save (portasGravacao().vinculos), once, at start.
void instalaVinculosEntrada();

} // namespace compras
