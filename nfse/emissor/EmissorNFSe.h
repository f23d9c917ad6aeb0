#pragma once

#include "billing/faturamento/EmissoresEletronicos.h"
#include "shell/nucleo/Sessao.h"

#include <functional>
#include <memory>

namespace nfse {

class TClassGeraXMLNFSe;

// The invoicing's and the billing cancellation's NFS-e port over the generator of the branch's city.
// Installed as the program's NFS-e issuer once a city's road works end to end.
class EmissorNFSe : public faturamento::IEmissorNFSe
{
public:
    // Sessao gives who issues (the program's current session); none: an empty one.
    explicit EmissorNFSe(db::Conexao &conexao, std::function<shell::Sessao()> sessao = {})
        : m_conexao([&conexao]() -> db::Conexao & { return conexao; }), m_sessao(std::move(sessao))
    {
    }
    // The program's: its connection asked when needed (the cancellation's status and note look-ups).
    EmissorNFSe(std::function<db::Conexao &()> conexao, std::function<shell::Sessao()> sessao)
        : m_conexao(std::move(conexao)), m_sessao(std::move(sessao))
    {
    }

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
    std::unique_ptr<TClassGeraXMLNFSe> gerador(db::Conexao &conexao, const QString &codEmpresa);

    std::function<db::Conexao &()> m_conexao;
    std::function<shell::Sessao()> m_sessao;
};

} // namespace nfse
