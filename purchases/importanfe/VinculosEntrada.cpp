#include "purchases/importanfe/VinculosEntrada.h"

#include "purchases/entrada/Transferencias.h"
#include "purchases/importanfe/DmImportaNfe.h"

namespace compras {

void VinculosEntradaImportada::PExcluiNfeImportada(db::Conexao &conexao, const ChaveEntrada &chave)
{
    TDmImpNfe(conexao).PGravaNfeImportada(chave.codEmpresa, chave.codFornec, OperacaoNfeImportada::Exclusao,
                                          {}, chave.numeroNf);
}

void VinculosEntradaImportada::PLiberaNotaTransferencia(db::Conexao &conexao, const QString &nfSaidaTransf)
{
    PDesmarcaNotaTransferencia(conexao, nfSaidaTransf);
}

void instalaVinculosEntrada()
{
    static VinculosEntradaImportada vinculos;
    portasGravacao().vinculos = &vinculos;
}

} // namespace compras
