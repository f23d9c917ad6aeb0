#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace db {
class Conexao;
}

// What a branch needs before its first NF-e: the certificate its text in NFECERT names (with the
// proxy of the TLS client) and the authority's addresses of its state in ENDERECOSNFE. The form
// "Configuração da NF-e" edits them through here.
namespace nfe {

// The branch's certificate text as the form edits it. The proxy's password is never part of it:
// it is asked once per run when the NF-e needs it (FSenhaProxy), and "proxySenha=" stays empty.
struct CertificadoNFe
{
    QString nomeCertificado; // an A1 file of the certificate folder, never a path
    QString proxyUrl;
    QString proxyUsuario;
    // Kept as read: what the form does not edit.
    QString nomeCSP;
    QString serieCertificado;
    // The text read held a proxy password: never shown, dropped by the next save.
    bool senhaProxyGravada = false;
};

// The values of a certificate text, its keys in any order ("nomeCertificado=... nomeCSP=...").
CertificadoNFe FLeTextoCertificadoNFe(const QString &texto);
// The text the readers take: every key, in their order, "proxySenha=" empty.
QString FTextoCertificadoNFe(const CertificadoNFe &c);
// The branch's row of NFECERT; none when it has none.
std::optional<CertificadoNFe> FCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa);

// Every branch's row of NFECERT, by branch.
std::vector<std::pair<QString, CertificadoNFe>> FCertificadosNFe(db::Conexao &conexao);

// The A1 files (.pfx, .p12) of the certificate folder, by name.
QStringList FCertificadosA1NFe(const QString &pastaCertificados);

// One address of ENDERECOSNFE.
struct EnderecoNFe
{
    QString servico;
    QString uf;
    QString tipoAmbiente; // "1" production, "2" homologation
    QString tipoEmissao;  // "1" normal, "3" the national contingency system, "4" DPEC
    QString url;
    bool operator==(const EnderecoNFe &) const = default;
};

// The addresses of a state: every service the NF-e calls in each environment and emission type it
// is called in (those not recorded with an empty address), and any other row of the state,
// by environment, emission type and service.
std::vector<EnderecoNFe> FEnderecosNFe(db::Conexao &conexao, const QString &uf);
// "Produção" / "Homologação"; "Normal", "Contingência SCAN", "DPEC".
QString FLegendaAmbienteNFe(const QString &tipoAmbiente);
QString FLegendaEmissaoNFe(const QString &tipoEmissao);

// The state of a branch's city, as the NF-e takes it ("" when the branch has no city with a state).
QString FEstadoFilialNFe(db::Conexao &conexao, const QString &codEmpresa);

// A refusal of the configuration: the field to focus (the register's control name), or the
// address of `enderecos` at fault.
struct RecusaConfiguracaoNFe : shell::Recusa
{
    int endereco = -1;
};

// Controls of the form the refusals name.
inline const QString kCampoCertificadoNFe = QStringLiteral("NomeCertificado");
inline const QString kCampoProxyNFe = QStringLiteral("ProxyURL");
inline const QString kCampoUsuarioProxyNFe = QStringLiteral("ProxyUsuario");

// The certificate name alone: one of the folder's A1 files, never a path.
RecusaConfiguracaoNFe FVerificaNomeCertificadoNFe(const QString &nome, const QString &pastaCertificados);
// The whole: the name, the proxy, and each address given (by FVerificaEnderecoWebService).
RecusaConfiguracaoNFe FVerificaConfiguracaoNFe(const CertificadoNFe &c,
                                               const std::vector<EnderecoNFe> &enderecos,
                                               const QString &pastaCertificados);

// Checks, then writes the branch's certificate text and the addresses given (those changed) in one
// unit of work; a refusal writes nothing. Throws shell::ErroNegocio when the branch is not registered.
RecusaConfiguracaoNFe PGravaConfiguracaoNFe(db::Conexao &conexao, const QString &codEmpresa,
                                            const CertificadoNFe &c,
                                            const std::vector<EnderecoNFe> &enderecos,
                                            const QString &pastaCertificados);
// Deletes the branch's certificate text (the addresses are the state's and stay).
void PExcluiCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa);

// The register of the form: the branch as its key, the certificate and the proxy as its fields.
const shell::DescricaoCadastro &descricaoConfiguracaoNFe();

} // namespace nfe
