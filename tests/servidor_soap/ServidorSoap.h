#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The loopback HTTPS SOAP server of the transmission tests (servidor_soap.py): its own test CA, a
// client certificate required, each request's envelope, schema and signature checked, scripted
// replies per service. One per test process, started on first use.
namespace teste {

class ServidorSoap
{
public:
    static ServidorSoap &compartilhado();
    ~ServidorSoap();

    // https://127.0.0.1:<port>/ws/<service>; a city's services at url("nfse/<city>") ("nfse/BH").
    QString url(const QString &servico) const;
    QString caBundle() const;           // the test CA, PEM
    QString certificadoCliente() const; // PKCS#12 from the test CA
    QString certificadoOutraCa() const; // PKCS#12 from a CA the server does not trust
    QString chaveCliente() const;       // the client's key and certificate, PEM, for signing in tests
    QString certificadoClientePem() const;
    static QByteArray senhaCertificado() { return QByteArrayLiteral("1234"); }
    QString proxy() const; // "127.0.0.1:<port>", CONNECT with Basic authentication
    static QString proxyUsuario() { return QStringLiteral("posto"); }
    static QByteArray proxySenha() { return QByteArrayLiteral("segredo"); }

    // The replies of each service from now on, in order (the last repeats); forgets the calls so far.
    // Each reply is {"xml": text}, {"fechar": true}, {"http": code, "xml": text} or {"atraso": s}; the
    // cities' services are keyed "<city>.<operation>" ("BH.RecepcionarLoteRps") and also answer
    // {"falha": text} with a SOAP fault.
    // An NF-e reply's "@CHAVE@" stands for the NF-e key of the last request that named one.
    void cenario(const QJsonObject &respostasPorServico);
    static QJsonObject resposta(const QString &xml) { return QJsonObject{{QStringLiteral("xml"), xml}}; }

    // The requests received since the last scenario, in order (servico, acao, envelope, esquema,
    // assinatura, erro, documento); TLS refusals come with "tls": false.
    QList<QJsonObject> chamadas() const;
    int chamadas(const QString &servico) const;

private:
    ServidorSoap();
    QString m_certificados;
    QTemporaryDir m_pasta;
    QProcess m_processo;
    int m_porta = 0, m_portaProxy = 0, m_geracao = 0;
};

} // namespace teste
