#pragma once

#include <QString>

#include <functional>
#include <optional>

// The password of a company's A1 certificate file. It is kept nowhere on disk: the user is asked the
// first time a signer needs it in this run, and the answer stays in memory until the program ends or
// the signer refuses it.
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

} // namespace nfe
