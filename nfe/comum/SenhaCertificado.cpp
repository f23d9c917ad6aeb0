#include "SenhaCertificado.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QHash>

#include <atomic>
#include <mutex>

namespace nfe {

namespace {

// Passwords given in this run, by what they open; the question asked outside the lock, since a dialog
// runs an event loop.
template <typename Pergunta> struct Senhas
{
    std::mutex trava;
    Pergunta pergunta;
    QHash<QString, QString> dadas;

    void instala(Pergunta p)
    {
        const std::lock_guard<std::mutex> g(trava);
        pergunta = std::move(p);
    }

    template <typename Perguntar>
    QString senha(const QString &chave, const QString &recusa, Perguntar &&perguntar)
    {
        Pergunta p;
        {
            const std::lock_guard<std::mutex> g(trava);
            const auto i = dadas.constFind(chave);
            if (i != dadas.constEnd())
                return *i;
            p = pergunta;
        }
        if (!p)
            return QString();
        const std::optional<QString> dada = perguntar(p);
        if (!dada)
            throw shell::ErroNegocio(recusa);
        guarda(chave, *dada);
        return *dada;
    }

    void guarda(const QString &chave, const QString &senha)
    {
        const std::lock_guard<std::mutex> g(trava);
        dadas.insert(chave, senha);
    }

    void esquece(const QString &chave)
    {
        const std::lock_guard<std::mutex> g(trava);
        if (chave.isEmpty())
            dadas.clear();
        else
            dadas.remove(chave);
    }
};

Senhas<PerguntaSenhaCertificado> &senhasCertificado()
{
    static Senhas<PerguntaSenhaCertificado> s;
    return s;
}

Senhas<PerguntaSenhaProxy> &senhasProxy()
{
    static Senhas<PerguntaSenhaProxy> s;
    return s;
}

// The proxy refused the password given last: the next question says so.
std::atomic<bool> proxyRecusou{false};

QString chaveProxy(const QString &proxy, const QString &usuario)
{
    return usuario + QLatin1Char('@') + proxy.trimmed();
}

} // namespace

void instalaPerguntaSenhaCertificado(PerguntaSenhaCertificado pergunta)
{
    senhasCertificado().instala(std::move(pergunta));
}

QString FSenhaCertificado(const QString &nomeCertificado)
{
    return senhasCertificado().senha(
        nomeCertificado,
        QStringLiteral("Senha do certificado digital %1 não informada.").arg(nomeCertificado),
        [&](const PerguntaSenhaCertificado &p) { return p(nomeCertificado); });
}

void PEsqueceSenhaCertificado(const QString &nomeCertificado)
{
    senhasCertificado().esquece(nomeCertificado);
}

void instalaPerguntaSenhaProxy(PerguntaSenhaProxy pergunta)
{
    senhasProxy().instala(std::move(pergunta));
}

QString FSenhaProxy(const QString &proxy, const QString &usuario)
{
    const QString u = usuario.trimmed();
    if (u.isEmpty())
        return QString();
    return senhasProxy().senha(
        chaveProxy(proxy, u), QStringLiteral("Senha do proxy %1 não informada.").arg(proxy),
        [&](const PerguntaSenhaProxy &p) { return p(proxy.trimmed(), u, proxyRecusou.exchange(false)); });
}

void PInformaSenhaProxy(const QString &proxy, const QString &usuario, const QString &senha)
{
    if (usuario.trimmed().isEmpty())
        return;
    senhasProxy().guarda(chaveProxy(proxy, usuario.trimmed()), senha);
    proxyRecusou = false;
}

void PEsqueceSenhaProxy()
{
    senhasProxy().esquece(QString());
}

bool FProxyRecusouSenha(const QString &mensagem)
{
    return mensagem.contains(QStringLiteral("PROXY recusou o usuário ou a senha"));
}

bool FEsqueceSenhaProxyRecusada(const QString &mensagem)
{
    if (!FProxyRecusouSenha(mensagem))
        return false;
    PEsqueceSenhaProxy();
    proxyRecusou = true;
    return true;
}

} // namespace nfe
