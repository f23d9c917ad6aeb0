#pragma once

#include "billing/invoicing/EmissoresEletronicos.h"
#include "nfe/sending/AdaptadoresNFe.h"
#include "nfe/sending/EnvioNFe.h"

#include <functional>

namespace app {

// The program's NF-e issuer: the sending through the NF-e sending (its window "Envio da NF-e" and its
// ports), the status query and the cancellation at the authority (over the branch's context when
// given, else the sending's transmission port and the issuer it stands on), the register check and
// the transfer XML through the issuer it stands on.
class EmissorNFe : public faturamento::INfeIssuer
{
public:
    // conexao: the program's connection the sending keeps its records on; portas: the ports the
    // sending runs on (the program's when null).
    // contexto: the branch's context for the status query and the cancellation.
    EmissorNFe(faturamento::INfeIssuer &base, std::function<db::Conexao &()> conexao,
               const nfe::PortasEnvioNFe *portas = nullptr, nfe::FonteContextoNFe contexto = {});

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

private:
    nfe::PortasEnvioNFe portas() const;
    faturamento::INfeIssuer &m_base;
    std::function<db::Conexao &()> m_conexao;
    bool m_portasProprias = false;
    nfe::PortasEnvioNFe m_portas;
    nfe::FonteContextoNFe m_contexto;
};

// The program's NF-e ports over the system's pieces (nfe::AdaptadoresPrograma and the DANFE's),
// made on first use over the connection given then, and made again when it changes.
class PortasNFePrograma : public nfe::IMontaXmlNFe,
                          public nfe::IAssinaNFe,
                          public nfe::ITransmissaoNFe,
                          public nfe::IDanfeNFe
{
public:
    explicit PortasNFePrograma(std::function<db::Conexao &()> conexao);
    ~PortasNFePrograma() override;
    nfe::PortasEnvioNFe portas();
    // The branch's context on the ports' work folder.
    nfe::ContextoNFe contexto(const QString &codEmpresa);

    nfe::XmlNFe monta(const nfe::NotaNFe &nota, const nfe::EmissaoNFe &emissao, bool incluiCobranca) override;
    QByteArray assina(const QString &codEmpresa, const QByteArray &xml, const QString &tag) override;
    bool internetDisponivel(const QString &codEmpresa, QString &motivo) override;
    nfe::RespostaSefaz enviaLote(const QString &codEmpresa, const QByteArray &nfeAssinada) override;
    nfe::RespostaSefaz consultaRecibo(const QString &codEmpresa, const QString &nRec) override;
    nfe::RespostaSefaz consultaNFe(const QString &codEmpresa, const QString &chave) override;
    nfe::RespostaSefaz enviaDpec(const QString &codEmpresa, const QByteArray &envDpecAssinado) override;
    nfe::RespostaSefaz consultaDpec(const QString &codEmpresa, const QString &chave) override;
    void imprimeEEnvia(const nfe::NotaNFe &nota, const QByteArray &nfeAssinada,
                       const nfe::ProtocoloNFe *protocolo) override;
    void publica(const nfe::NotaNFe &nota) override;

private:
    struct Feitos;
    Feitos &feitos();
    std::function<db::Conexao &()> m_conexao;
    std::unique_ptr<Feitos> m_feitos;
};

} // namespace app
