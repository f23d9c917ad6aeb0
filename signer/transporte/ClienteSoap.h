#pragma once

#include "signer/transporte/ServicosSoap.h"

#include <QByteArray>
#include <QString>

#include <functional>

// SOAP over HTTPS with the branch's A1 certificate as the TLS client: the server checked against the
// configured CA bundle, an optional proxy, time-outs. The passwords come from the caller (the signer
// reads them from its standard input) and are never written anywhere.
namespace transporte {

struct ConfiguracaoTransporte
{
    QString certificadoPkcs12; // the A1 file
    QByteArray senhaCertificado;
    QString caBundle; // PEM file of the authorities trusted; empty = the system's
    QString proxyUrl; // "host:port" or "http://host:port"; empty = none
    QString proxyUsuario;
    QByteArray proxySenha;
    int tempoConexaoMs = 15000;
    int tempoTotalMs = 120000;
    // Polled while the exchange runs (about every second, and while connecting): true gives it up.
    std::function<bool()> interrompida;
};

// What failed, each with its hint (DicasTransporte.h).
enum class FalhaTransporte
{
    Nenhuma,
    NomeNaoResolvido,
    Conexao,
    Tls,
    CertificadoServidor,
    CertificadoClienteRecusado,
    CertificadoClienteInvalido,
    AutenticacaoProxy,
    TempoEsgotado,
    SemResposta,
    RespostaInvalida,
    EnderecoInvalido,
    Interrompida, // given up at the user's request: the request may have arrived
};

struct RespostaSoap
{
    FalhaTransporte falha = FalhaTransporte::Nenhuma;
    long codigoHttp = 0;
    QByteArray envelope;  // the answer as received
    QByteArray documento; // the reply document taken out of it
    QString detalhe;      // the library's or the server's own words
    bool ok() const { return falha == FalhaTransporte::Nenhuma; }
    // The failure in Portuguese with its hint; empty when ok.
    QString mensagem() const;
};

// Cabecalho: the message header a city service takes as text (empty: the row's). An address that is not
// https or has no host is refused (EnderecoInvalido) before anything is sent.
RespostaSoap FEnviaSoap(const ConfiguracaoTransporte &config, const QString &url, const ServicoSoap &servico,
                        const QString &cUF, const QByteArray &documento, const QByteArray &cabecalho = {});

// Empty when Url is an https address with a host; else why it is refused, in Portuguese.
QString FVerificaEnderecoWebService(const QString &url);

// The internet check: the host of `url` (or of the proxy, when one is set) looked up and a TCP
// connection opened within `tempoMs`; no ICMP, which needs privileges. Nenhuma when reachable.
FalhaTransporte FVerificaConexao(const ConfiguracaoTransporte &config, const QString &url, int tempoMs,
                                 QString *detalhe = nullptr);

} // namespace transporte
