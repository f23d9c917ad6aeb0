#include "nfe/publicacao/ClientePublicacao.h"

#include "platform/ArquivoIni.h"

#include <curl/curl.h>

#include <QHash>
#include <QRegularExpression>

#include <memory>

namespace nfe {

namespace {

QString escapaXml(const QString &texto)
{
    return texto.toHtmlEscaped();
}

size_t acumula(char *dados, size_t tamanho, size_t n, void *destino)
{
    static_cast<QByteArray *>(destino)->append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

// The fault's text of a SOAP 1.2 (Reason/Text) or 1.1 (faultstring) answer.
QString textoFalha(const QByteArray &resposta)
{
    const QString t = QString::fromUtf8(resposta);
    static const QRegularExpression texto(QStringLiteral("<(?:\\w+:)?(?:Text|faultstring)\\b[^>]*>([^<]*)<"));
    const QRegularExpressionMatch m = texto.match(t);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

bool ehFalha(const QByteArray &resposta)
{
    static const QRegularExpression falha(QStringLiteral("<(?:\\w+:)?Fault\\b"));
    return falha.match(QString::fromUtf8(resposta)).hasMatch();
}

} // namespace

QString FModeloVerificaPadrao()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
                          "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><{OPERACAO} "
                          "xmlns=\"{NAMESPACE}\"/></soap12:Body></soap12:Envelope>");
}

QString FModeloEnvioPadrao()
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><{OPERACAO} "
        "xmlns=\"{NAMESPACE}\"><tipo>{TIPO}</tipo><sincronizacao>{SINCRONIZACAO}</sincronizacao>"
        "<empresa>{CODEMPRESA}</empresa><numero>{NUMNF}</numero><serie>{SERIE}</serie>"
        "<chave>{CHAVE}</chave><xml>{XMLBASE64}</xml></{OPERACAO}></soap12:Body></soap12:Envelope>");
}

ConfiguracaoPublicacao FConfiguracaoPublicacao(const QString &arquivoIni)
{
    const platform::ArquivoIni ini(arquivoIni);
    ConfiguracaoPublicacao c;
    const auto le = [&](const char *chave, QString &campo) {
        const QString v = ini.valor(kSecaoPublicacao, QString::fromLatin1(chave));
        if (!v.isEmpty())
            campo = v;
    };
    le("Endereco", c.endereco);
    le("Namespace", c.espacoNomes);
    le("OperacaoVerifica", c.operacaoVerifica);
    le("OperacaoEnvio", c.operacaoEnvio);
    le("SoapAction", c.acao);
    le("ModeloVerifica", c.modeloVerifica);
    le("ModeloEnvio", c.modeloEnvio);
    le("CertificadosCA", c.certificadosCA);
    bool ok = false;
    const int tempo = ini.valor(kSecaoPublicacao, QStringLiteral("TempoLimite")).toInt(&ok);
    if (ok && tempo > 0)
        c.tempoLimiteSegundos = tempo;
    return c;
}

QString FRecusaConfiguracaoPublicacao(const ConfiguracaoPublicacao &cfg)
{
    const QString e = cfg.endereco.trimmed();
    if (e.isEmpty())
        return kMsgPublicacaoDesligada;
    if (!e.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return kMsgPublicacaoSemHttps;
    return {};
}

QString FEnvelopePublicacao(const QString &modelo, const ConfiguracaoPublicacao &cfg, const QString &operacao,
                            const PendentePublicacao *nota)
{
    QHash<QString, QString> campos{{QStringLiteral("OPERACAO"), operacao},
                                   {QStringLiteral("NAMESPACE"), cfg.espacoNomes}};
    if (nota) {
        campos.insert(QStringLiteral("TIPO"),
                      nota->nota.tipo == TTipoNFe::tpNFSe ? QStringLiteral("NFSE") : QStringLiteral("NFE"));
        campos.insert(QStringLiteral("SINCRONIZACAO"), nota->nota.sinc == TTipoSincNFe::tsCANCELAMENTO
                                                           ? QStringLiteral("CANCELAMENTO")
                                                           : QStringLiteral("EMISSAO"));
        campos.insert(QStringLiteral("CODEMPRESA"), nota->nota.codEmpresa);
        campos.insert(QStringLiteral("NUMNF"), nota->nota.numNF);
        campos.insert(QStringLiteral("SERIE"), nota->nota.serie);
        campos.insert(QStringLiteral("CHAVE"), nota->chave);
        campos.insert(QStringLiteral("XML"), QString::fromUtf8(nota->xml));
        campos.insert(QStringLiteral("XMLBASE64"), QString::fromLatin1(nota->xml.toBase64()));
    }
    // One pass over the template: a value is never read again as a field of its own.
    static const QRegularExpression campo(QStringLiteral("\\{([A-Z0-9]+)\\}"));
    QString t;
    qsizetype ultimo = 0;
    for (auto it = campo.globalMatch(modelo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        t += modelo.mid(ultimo, m.capturedStart() - ultimo);
        const auto valor = campos.constFind(m.captured(1));
        t += valor == campos.constEnd() ? (nota ? m.captured(0) : QString()) : escapaXml(*valor);
        ultimo = m.capturedEnd();
    }
    t += modelo.mid(ultimo);
    return t;
}

RespostaPublicacao ClientePublicacao::verificaServico(const std::atomic<bool> &parar) const
{
    const QString modelo = m_cfg.modeloVerifica.isEmpty() ? FModeloVerificaPadrao() : m_cfg.modeloVerifica;
    return chama(m_cfg.operacaoVerifica, FEnvelopePublicacao(modelo, m_cfg, m_cfg.operacaoVerifica, nullptr),
                 parar);
}

RespostaPublicacao ClientePublicacao::envia(const PendentePublicacao &nota,
                                            const std::atomic<bool> &parar) const
{
    const QString modelo = m_cfg.modeloEnvio.isEmpty() ? FModeloEnvioPadrao() : m_cfg.modeloEnvio;
    return chama(m_cfg.operacaoEnvio, FEnvelopePublicacao(modelo, m_cfg, m_cfg.operacaoEnvio, &nota), parar);
}

RespostaPublicacao ClientePublicacao::chama(const QString &operacao, const QString &envelope,
                                            const std::atomic<bool> &parar) const
{
    RespostaPublicacao r;
    if (const QString recusa = FRecusaConfiguracaoPublicacao(m_cfg); !recusa.isEmpty()) {
        r.motivo = recusa;
        return r;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!c || !multi) {
        r.motivo = QStringLiteral("Não foi possível iniciar a conexão com o webservice.");
        return r;
    }
    const QByteArray url = m_cfg.endereco.trimmed().toUtf8();
    const QByteArray corpo = envelope.toUtf8();
    QString acao = m_cfg.acao;
    acao.replace(QStringLiteral("{NAMESPACE}"), m_cfg.espacoNomes)
        .replace(QStringLiteral("{OPERACAO}"), operacao);
    acao.remove(u'"').remove(u'\r').remove(u'\n');
    const QByteArray tipo =
        "Content-Type: application/soap+xml; charset=utf-8; action=\"" + acao.toUtf8() + "\"";
    curl_slist *cabecalhos = curl_slist_append(nullptr, tipo.constData());
    cabecalhos = curl_slist_append(cabecalhos, "Expect:");
    QByteArray resposta;
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray ca = m_cfg.certificadosCA.toLocal8Bit();

    curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c.get(), CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, long(m_cfg.tempoLimiteSegundos));
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(c.get(), CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(c.get(), CURLOPT_POSTFIELDSIZE, long(corpo.size()));
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &acumula);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, erro);

    curl_multi_add_handle(multi.get(), c.get());
    int ativos = 1;
    bool interrompida = false;
    while (ativos > 0) {
        if (curl_multi_perform(multi.get(), &ativos) != CURLM_OK)
            break;
        if (ativos == 0)
            break;
        if (parar.load()) {
            interrompida = true;
            break;
        }
        // A short wait, so that the program's exit is never held for long.
        curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
    }
    CURLcode resultado = CURLE_OK;
    int restantes = 0;
    while (CURLMsg *m = curl_multi_info_read(multi.get(), &restantes))
        if (m->msg == CURLMSG_DONE)
            resultado = m->data.result;
    long codigo = 0;
    curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &codigo);
    curl_multi_remove_handle(multi.get(), c.get());
    curl_slist_free_all(cabecalhos);

    if (interrompida) {
        r.motivo = QStringLiteral("Publicação interrompida.");
        return r;
    }
    if (resultado != CURLE_OK) {
        r.motivo = QStringLiteral("Falha na conexão com o webservice: ") +
                   QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(resultado));
        return r;
    }
    if (codigo < 200 || codigo > 299 || ehFalha(resposta)) {
        const QString falha = textoFalha(resposta);
        r.motivo = QStringLiteral("O webservice respondeu %1 a %2").arg(codigo).arg(operacao) +
                   (falha.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + falha);
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace nfe
