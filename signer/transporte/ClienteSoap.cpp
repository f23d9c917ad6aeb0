#include "signer/transporte/ClienteSoap.h"

#include "signer/transporte/DicasTransporte.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>

namespace transporte {

namespace {

void iniciaCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct LiberaCurl
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct LiberaLista
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

size_t acumula(char *dados, size_t tamanho, size_t n, void *destino)
{
    static_cast<QByteArray *>(destino)->append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

int progresso(void *dados, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *interrompida = static_cast<const std::function<bool()> *>(dados);
    return (*interrompida)() ? 1 : 0;
}

void configuraInterrupcao(CURL *curl, const ConfiguracaoTransporte &config)
{
    if (!config.interrompida)
        return;
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &config.interrompida);
}

// The PKCS#12 opened before any connection, so that a wrong password or file is said as such and not
// as a handshake failure.
bool abrePkcs12(const ConfiguracaoTransporte &config, QString *detalhe)
{
    QFile arquivo(config.certificadoPkcs12);
    if (config.certificadoPkcs12.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) {
        *detalhe = QStringLiteral("Arquivo do certificado não encontrado: %1").arg(config.certificadoPkcs12);
        return false;
    }
    const QByteArray bytes = arquivo.readAll();
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, long(bytes.size())),
                                                        PKCS12_free);
    EVP_PKEY *chave = nullptr;
    X509 *cert = nullptr;
    const QByteArray senha = config.senhaCertificado + '\0';
    const bool ok =
        p12 && PKCS12_parse(p12.get(), senha.constData(), &chave, &cert, nullptr) == 1 && chave && cert;
    EVP_PKEY_free(chave);
    X509_free(cert);
    ERR_clear_error();
    if (!ok)
        *detalhe = QStringLiteral("Senha incorreta ou arquivo de certificado inválido.");
    return ok;
}

bool alertaDeCertificado(const QString &texto)
{
    const QString t = texto.toLower();
    for (const char *marca :
         {"unknown ca", "bad certificate", "certificate required", "certificate unknown",
          "certificate expired", "certificate revoked", "access denied", "unsupported certificate"})
        if (t.contains(QLatin1String(marca)))
            return true;
    return false;
}

FalhaTransporte falhaDoCurl(CURLcode codigo, CURL *curl, const QString &texto)
{
    long conectaProxy = 0;
    curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &conectaProxy);
    if (conectaProxy == 407)
        return FalhaTransporte::AutenticacaoProxy;
    switch (codigo) {
    case CURLE_OK:
        return FalhaTransporte::Nenhuma;
    case CURLE_ABORTED_BY_CALLBACK:
        return FalhaTransporte::Interrompida;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return FalhaTransporte::NomeNaoResolvido;
    case CURLE_COULDNT_CONNECT:
        return FalhaTransporte::Conexao;
    case CURLE_OPERATION_TIMEDOUT:
        return FalhaTransporte::TempoEsgotado;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return FalhaTransporte::CertificadoServidor;
    case CURLE_SSL_CERTPROBLEM:
        return FalhaTransporte::CertificadoClienteInvalido;
    case CURLE_SSL_CONNECT_ERROR:
        return alertaDeCertificado(texto) ? FalhaTransporte::CertificadoClienteRecusado
                                          : FalhaTransporte::Tls;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        // With TLS 1.3 the server's refusal of the client certificate arrives after the handshake.
        return alertaDeCertificado(texto) ? FalhaTransporte::CertificadoClienteRecusado
                                          : FalhaTransporte::SemResposta;
    default:
        return codigo == CURLE_PROXY ? FalhaTransporte::Conexao : FalhaTransporte::Tls;
    }
}

void configuraProxy(CURL *curl, const ConfiguracaoTransporte &config, QByteArray &url, QByteArray &usuario,
                    QByteArray &senha)
{
    if (config.proxyUrl.isEmpty())
        return;
    url = config.proxyUrl.toUtf8();
    curl_easy_setopt(curl, CURLOPT_PROXY, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
    if (!config.proxyUsuario.isEmpty()) {
        usuario = config.proxyUsuario.toUtf8();
        senha = config.proxySenha;
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, usuario.constData());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, senha.constData());
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
}

} // namespace

QString RespostaSoap::mensagem() const
{
    if (ok())
        return {};
    QString m = FDescricaoFalha(falha);
    if (!detalhe.isEmpty())
        m += QStringLiteral("\r(") + detalhe + QLatin1Char(')');
    return m + QLatin1Char('\r') + FDicaFalha(falha);
}

QString FVerificaEnderecoWebService(const QString &url)
{
    const QString t = url.trimmed();
    const QUrl u(t, QUrl::StrictMode);
    if (t.isEmpty())
        return QStringLiteral("O endereço do WebService não foi informado.");
    if (!u.isValid() || u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("O endereço do WebService \"%1\" não é aceito: a comunicação com o WebService "
                              "só é feita por https://.")
            .arg(t);
    if (u.host().isEmpty())
        return QStringLiteral("O endereço do WebService \"%1\" não tem o nome do servidor.").arg(t);
    return {};
}

RespostaSoap FEnviaSoap(const ConfiguracaoTransporte &config, const QString &url, const ServicoSoap &servico,
                        const QString &cUF, const QByteArray &documento, const QByteArray &cabecalho)
{
    RespostaSoap r;
    r.detalhe = FVerificaEnderecoWebService(url);
    if (!r.detalhe.isEmpty()) {
        r.falha = FalhaTransporte::EnderecoInvalido;
        return r;
    }
    if (!abrePkcs12(config, &r.detalhe)) {
        r.falha = FalhaTransporte::CertificadoClienteInvalido;
        return r;
    }
    iniciaCurl();
    std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray endereco = url.trimmed().toUtf8();
    const QByteArray corpo = FMontaEnvelope(servico, cUF, documento, cabecalho);
    const QByteArray certificado = config.certificadoPkcs12.toUtf8();
    const QByteArray senha = config.senhaCertificado;
    const QByteArray ca = config.caBundle.toUtf8();
    const QByteArray acao = FAcaoSoap(servico).toUtf8();
    QByteArray proxy, proxyUsuario, proxySenha;

    std::unique_ptr<curl_slist, LiberaLista> cabecalhos;
    auto adiciona = [&](const QByteArray &linha) {
        cabecalhos.reset(curl_slist_append(cabecalhos.release(), linha.constData()));
    };
    if (servico.versaoSoap == 11) {
        adiciona("Content-Type: text/xml; charset=utf-8");
        adiciona("SOAPAction: \"" + acao + "\"");
    } else {
        adiciona("Content-Type: application/soap+xml; charset=utf-8; action=\"" + acao + "\"");
    }
    adiciona("Expect:");

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(corpo.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
    curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(c, CURLOPT_SSLCERT, certificado.constData());
    curl_easy_setopt(c, CURLOPT_KEYPASSWD, senha.constData());
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(config.tempoConexaoMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(config.tempoTotalMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, acumula);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.envelope);
    configuraProxy(c, config, proxy, proxyUsuario, proxySenha);
    configuraInterrupcao(c, config);
    if (config.interrompida && config.interrompida()) {
        r.falha = FalhaTransporte::Interrompida;
        return r;
    }

    const CURLcode codigo = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.codigoHttp);
    if (codigo != CURLE_OK) {
        r.detalhe = QString::fromUtf8(*erro ? erro : curl_easy_strerror(codigo));
        r.falha = falhaDoCurl(codigo, c, r.detalhe);
        return r;
    }
    if (r.envelope.isEmpty()) {
        r.falha = FalhaTransporte::SemResposta;
        r.detalhe = QStringLiteral("HTTP %1 sem conteúdo").arg(r.codigoHttp);
        return r;
    }
    QString motivo;
    r.documento = FExtraiDocumento(servico, r.envelope, &motivo);
    if (r.documento.isEmpty()) {
        r.falha = FalhaTransporte::RespostaInvalida;
        r.detalhe =
            r.codigoHttp == 200 ? motivo : QStringLiteral("HTTP %1: %2").arg(r.codigoHttp).arg(motivo);
    }
    return r;
}

FalhaTransporte FVerificaConexao(const ConfiguracaoTransporte &config, const QString &url, int tempoMs,
                                 QString *detalhe)
{
    QUrl alvo(config.proxyUrl.isEmpty()                        ? url
              : config.proxyUrl.contains(QLatin1String("://")) ? config.proxyUrl
                                                               : QStringLiteral("http://") + config.proxyUrl);
    const int porta = alvo.port(alvo.scheme() == QLatin1String("https") ? 443 : 80);
    // A plain TCP connection to the host and port: curl stops right after connecting.
    const QByteArray endereco = QStringLiteral("http://%1:%2/").arg(alvo.host()).arg(porta).toUtf8();
    iniciaCurl();
    std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
    char erro[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(tempoMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(tempoMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    configuraInterrupcao(c, config);
    const CURLcode codigo = alvo.host().isEmpty() ? CURLE_URL_MALFORMAT : curl_easy_perform(c);
    if (codigo == CURLE_OK)
        return FalhaTransporte::Nenhuma;
    if (detalhe)
        *detalhe = QString::fromUtf8(*erro ? erro : curl_easy_strerror(codigo));
    if (codigo == CURLE_COULDNT_RESOLVE_HOST || codigo == CURLE_URL_MALFORMAT)
        return FalhaTransporte::NomeNaoResolvido;
    if (codigo == CURLE_ABORTED_BY_CALLBACK)
        return FalhaTransporte::Interrompida;
    return codigo == CURLE_OPERATION_TIMEDOUT ? FalhaTransporte::TempoEsgotado : FalhaTransporte::Conexao;
}

} // namespace transporte
