#include "SenhaCertificado.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QHash>

#include <mutex>

namespace nfe {

namespace {

struct Senhas
{
    std::mutex trava;
    PerguntaSenhaCertificado pergunta;
    QHash<QString, QString> dadas;
};

Senhas &senhas()
{
    static Senhas s;
    return s;
}

} // namespace

void instalaPerguntaSenhaCertificado(PerguntaSenhaCertificado pergunta)
{
    Senhas &s = senhas();
    const std::lock_guard<std::mutex> g(s.trava);
    s.pergunta = std::move(pergunta);
}

QString FSenhaCertificado(const QString &nomeCertificado)
{
    Senhas &s = senhas();
    PerguntaSenhaCertificado pergunta;
    {
        const std::lock_guard<std::mutex> g(s.trava);
        const auto i = s.dadas.constFind(nomeCertificado);
        if (i != s.dadas.constEnd())
            return *i;
        pergunta = s.pergunta;
    }
    if (!pergunta)
        return QString();
    // Asked outside the lock: the dialog runs an event loop.
    const std::optional<QString> senha = pergunta(nomeCertificado);
    if (!senha)
        throw shell::ErroNegocio(
            QStringLiteral("Senha do certificado digital %1 não informada.").arg(nomeCertificado));
    const std::lock_guard<std::mutex> g(s.trava);
    s.dadas.insert(nomeCertificado, *senha);
    return *senha;
}

void PEsqueceSenhaCertificado(const QString &nomeCertificado)
{
    Senhas &s = senhas();
    const std::lock_guard<std::mutex> g(s.trava);
    if (nomeCertificado.isEmpty())
        s.dadas.clear();
    else
        s.dadas.remove(nomeCertificado);
}

} // namespace nfe
