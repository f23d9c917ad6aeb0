#pragma once

#include "signer/transporte/ClienteSoap.h"

#include <QString>

#include <functional>

namespace db {
class Conexao;
}

namespace nfe {

// What every call to the tax authority of one branch needs: who the branch is to the authority, the
// environment, the certificate and proxy of the TLS client (passwords from the caller), where the
// answer files go and the schemas are.
struct ContextoNFe
{
    QString codEmpresa;
    QString uf;                           // the branch's state, "SP"
    QString cUF;                          // its code, "35"
    QString cnpj;                         // digits only
    QString tpAmb = QStringLiteral("2");  // PARANFE.TIPOAMBIENTE: "1" production, "2" homologation
    QString tpEmis = QStringLiteral("1"); // "1" normal, "3" the national contingency system
    transporte::ConfiguracaoTransporte transporte;
    QString pastaTrabalho;             // the run's private folder (FCriaPastaTrabalhoNFe)
    QString pastaEsquemas;             // the NF-e 2.00 schema package (FPastaEsquemasNFe)
    int pausaReciboMs = 3000;          // between two receipt queries
    int tempoInternetMs = 5000;        // the internet check's connect time-out
    std::function<void(int ms)> pausa; // the sending's pause between them (empty: its own)
};

// The branch's context from FILIAIS (CNPJ, city -> state) and PARANFE (environment); the transport
// settings, the folders and the pacing are the caller's. Throws shell::ErroNegocio when the branch
// lacks a state or a CNPJ.
ContextoNFe FContextoNFe(db::Conexao &conexao, const QString &codEmpresa,
                         const transporte::ConfiguracaoTransporte &transporte, const QString &pastaTrabalho,
                         const QString &pastaEsquemas);

// The TLS client of the branch: the A1 named in NFECERT (nomeCertificado, .pfx or .p12) in the
// certificate folder, the proxy of the same text (proxyURL, proxyUsuario), the CA bundle
// "icp-brasil.pem" of that folder when present (else the system's). The passwords are the caller's.
transporte::ConfiguracaoTransporte FConfiguracaoTransporteNFe(db::Conexao &conexao, const QString &codEmpresa,
                                                              const QString &pastaCertificados,
                                                              const QByteArray &senhaCertificado,
                                                              const QByteArray &senhaProxy);
// The proxy the branch's certificate text names ("" for none).
QString FProxyNFe(db::Conexao &conexao, const QString &codEmpresa);
// The proxy's user of the same text ("" for a proxy without authentication, or none).
QString FUsuarioProxyNFe(db::Conexao &conexao, const QString &codEmpresa);

// The address of a service for the context's state, environment and emission type (ENDERECOSNFE).
// Throws shell::ErroNegocio when none is recorded.
QString FUrlServicoNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &servico);

} // namespace nfe
