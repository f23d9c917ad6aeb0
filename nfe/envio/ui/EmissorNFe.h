#pragma once
// The invoicing's NF-e issuer: the sending in its window "Envio da NF-e" over the sending's ports, the
// status query and the cancellation at the authority, the register check and the transfer XML.

#include "billing/faturamento/EmissoresEletronicos.h"
#include "nfe/envio/AdaptadoresNFe.h"
#include "nfe/envio/EnvioNFe.h"

#include <functional>
#include <memory>

namespace nfe {

class EmissorNFe : public faturamento::IEmissorNFe
{
public:
    // The program's: the ports over the system's pieces (AdaptadoresPrograma and the DANFE's), made on
    // first use over the connection given then and made again when it changes; the branch's context on
    // their work folder.
    explicit EmissorNFe(std::function<db::Conexao &()> conexao);
    // Over the given ports; contexto, when given, for the status query and the cancellation (without it
    // the status is asked through the ports' transmission and nothing is cancelled).
    EmissorNFe(std::function<db::Conexao &()> conexao, const PortasEnvioNFe &portas,
               FonteContextoNFe contexto = {});
    ~EmissorNFe() override;
    EmissorNFe(const EmissorNFe &) = delete;
    EmissorNFe &operator=(const EmissorNFe &) = delete;

    QString PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                                  const QString &numNf, const QString &serie) override;
    // The window made, given the invoice, run and freed; a failure that escapes the sending is its
    // Resultado (the caller then asks the authority before undoing anything).
    QString PEnviarNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                       bool imprimeDanfe, bool incluiCobranca) override;
    // The invoice's stored key consulted: authorised, not received (no key, not in the authority's base,
    // or denied: never an authorised document), or unknown (no answer, or any other answer). Not in the
    // base: the document is dropped, nothing is left pending.
    faturamento::SituacaoAutoridade situacaoNFe(const QString &codEmpresa, const QString &numNf,
                                                const QString &serie) override;
    void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                      const QString &serie, const QString &tipoEmissao, const QString &pasta,
                      bool incluiCobranca) override;
    // The authorised NF-e cancelled at the authority with the motivo as its justification; a refusal
    // or a failure thrown as shell::ErroNegocio (the billing cancellation then rolls back). An invoice
    // with nothing authorised to cancel passes.
    void cancelaNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                    const QString &motivo) override;

    // The ports the sending runs on.
    PortasEnvioNFe portas();
    // The branch's context for the calls to the authority (the program's on its ports' work folder).
    ContextoNFe contexto(const QString &codEmpresa);

private:
    struct Programa;
    Programa &programa();

    std::function<db::Conexao &()> m_conexao;
    bool m_portasProprias = false;
    PortasEnvioNFe m_portas;
    FonteContextoNFe m_contexto;
    std::unique_ptr<Programa> m_programa;
};

} // namespace nfe
