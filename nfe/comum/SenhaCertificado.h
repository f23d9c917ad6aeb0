#pragma once

#include <QString>

#include <functional>
#include <optional>

// The password of a company's A1 certificate file, and the proxy's password. Neither is kept on disk:
// the user is asked the first time a signer or a transmission needs it in this run, and the answer stays
// in memory until the program ends or the signer or the proxy refuses it.
namespace nfe {

// Asks the password of the named certificate; none when the user cancels. The program installs its
// dialog; without one (a run without a user) the password is empty.
using PerguntaSenhaCertificado = std::function<std::optional<QString>(const QString &nomeCertificado)>;
void instalaPerguntaSenhaCertificado(PerguntaSenhaCertificado pergunta);

// The password for NomeCertificado: the one given earlier in this run, else asked. Throws
// shell::ErroNegocio "Senha do certificado digital %1 não informada." when the user cancels.
QString FSenhaCertificado(const QString &nomeCertificado);
// Forgets what was given (all certificates when the name is empty), so the next use asks again.
void PEsqueceSenhaCertificado(const QString &nomeCertificado = QString());

// Asks the password of the proxy's user; none when the user cancels. Same mechanism as above.
// recusada: the proxy refused the one given before in this run (the dialog says so).
using PerguntaSenhaProxy =
    std::function<std::optional<QString>(const QString &proxy, const QString &usuario, bool recusada)>;
void instalaPerguntaSenhaProxy(PerguntaSenhaProxy pergunta);

// The password of Usuario at Proxy: empty, nothing asked, when no user is named (a proxy without
// authentication, or none); else the one given earlier in this run, else asked. Throws
// shell::ErroNegocio "Senha do proxy %1 não informada." when the user cancels.
QString FSenhaProxy(const QString &proxy, const QString &usuario);
// Keeps a password the user typed elsewhere (a form's own field) as the one of this run.
void PInformaSenhaProxy(const QString &proxy, const QString &usuario, const QString &senha);
// Forgets every proxy password given.
void PEsqueceSenhaProxy();

// Whether a failure's text is the proxy refusing the user or the password (the transport's message).
bool FProxyRecusouSenha(const QString &mensagem);
// Forgets the proxy password when Mensagem says the proxy refused it; true then.
bool FEsqueceSenhaProxyRecusada(const QString &mensagem);

} // namespace nfe
