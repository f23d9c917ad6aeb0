#pragma once

#include "billing/invoicing/EmissoresEletronicos.h"
#include "nfe/sending/EnvioNFe.h"

#include <functional>

namespace app {

// The program's NF-e issuer: the sending and the status query through the NF-e sending (its window
// "Envio da NF-e" and its ports), the register check, the transfer XML and the cancellation through
// the issuer it stands on.
class EmissorNFe : public faturamento::INfeIssuer
{
public:
    // conexao: the program's connection the sending keeps its records on; portas: the ports the
    // sending runs on (the program's when null).
    EmissorNFe(faturamento::INfeIssuer &base, std::function<db::Conexao &()> conexao,
               const nfe::PortasEnvioNFe *portas = nullptr);

    QString PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                                  const QString &numNf, const QString &serie) override;
    // The window made, given the invoice, run and freed; a failure that escapes the sending is its
    // Resultado (the caller then asks the authority before undoing anything).
    QString PEnviarNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                       bool imprimeDanfe, bool incluiCobranca) override;
    // The invoice's stored key consulted: authorised, not received (no key, not in the authority's base,
    // or denied: never an authorised document), or unknown (no answer, or any other answer).
    faturamento::SituacaoAutoridade situacaoNFe(const QString &codEmpresa, const QString &numNf,
                                                const QString &serie) override;
    void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                      const QString &serie, const QString &tipoEmissao, const QString &pasta,
                      bool incluiCobranca) override;
    void cancelaNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                    const QString &motivo) override;

private:
    nfe::PortasEnvioNFe portas() const;
    faturamento::INfeIssuer &m_base;
    std::function<db::Conexao &()> m_conexao;
    bool m_portasProprias = false;
    nfe::PortasEnvioNFe m_portas;
};

} // namespace app
