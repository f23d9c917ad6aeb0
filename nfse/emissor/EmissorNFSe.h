#pragma once

#include "billing/invoicing/EmissoresEletronicos.h"

namespace nfse {

// The invoicing's and the billing cancellation's NFS-e port over the generator of the branch's city.
// Installed as the program's NFS-e issuer once a city's road works end to end.
class EmissorNFSe : public faturamento::INfseIssuer
{
public:
    explicit EmissorNFSe(db::Conexao &conexao) : m_conexao(conexao) {}

    QString PGeraNFSe(db::Conexao &conexao, const QString &codEmpresa,
                      const faturamento::TObjRPS &rps) override;
    void PEnviaEmailNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                         const QString &numNf, const QString &serie) override;
    void PImprimeNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                      const QString &numNf, const QString &serie) override;
    QString statusLote(const QString &codEmpresa, const QString &numeroNfse) override;
    bool tomadorDeOutroMunicipio(const QString &codEmpresa, const QString &codCliente) override;
    void PCancelaNFSe(const QString &codEmpresa, const QString &numeroNfse, const QString &motivo) override;
    void PForcaCancelamento(const QString &codEmpresa, const QString &numeroNfse, const QString &numNf,
                            const QString &serie) override;

private:
    db::Conexao &m_conexao;
};

} // namespace nfse
