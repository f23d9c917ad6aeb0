#include "shell/servicos/Email.h"

#include "platform/ArquivoIni.h"
#include "platform/ProcessoFilho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Senhas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

namespace shell {

namespace {

const QString kSecao = QStringLiteral("Email");

bool letraOuDigito(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

bool rotuloValido(QStringView rotulo)
{
    if (rotulo.isEmpty() || rotulo.size() > 63 || rotulo.front() == u'-' || rotulo.back() == u'-')
        return false;
    for (QChar c : rotulo)
        if (!letraOuDigito(c) && c != u'-')
            return false;
    return true;
}

QString apenasAscii(const QString &s)
{
    QString r;
    for (QChar c : s)
        r += (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    return r;
}

QString sim(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

QString decodifica(const QString &v)
{
    if (v.size() <= 2)
        return v;
    try {
        return FDecodificaSenha(v, int(v.size() / 3));
    } catch (const ErroSenhaArmazenada &) {
        return QString(); // a damaged value is never shown as it stands
    }
}

// Line breaks would start new header lines.
QString umaLinha(const QString &s)
{
    QString r = s;
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r.trimmed();
}

bool soAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32)
            return false;
    return true;
}

// An encoded word for a header text that is not plain ASCII.
QByteArray cabecalhoTexto(const QString &s)
{
    const QString linha = umaLinha(s);
    if (soAscii(linha))
        return linha.toLatin1();
    return "=?UTF-8?B?" + linha.toUtf8().toBase64() + "?=";
}

QByteArray nomeEndereco(const QString &nome, const QString &endereco)
{
    const QString n = umaLinha(nome);
    const QByteArray e = "<" + umaLinha(endereco).toUtf8() + ">";
    if (n.isEmpty())
        return e;
    if (soAscii(n) && !n.contains(QLatin1Char('"')) && !n.contains(QLatin1Char('\\')))
        return "\"" + n.toLatin1() + "\" " + e;
    return cabecalhoTexto(n) + " " + e;
}

QStringList destinatarios(const QString &para)
{
    QString t = para;
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    QStringList r;
    for (const QString &p : t.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            r << umaLinha(p);
    return r;
}

struct CurlLivre
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct ListaLivre
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
struct MimeLivre
{
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};

bool falhaDeConexao(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
        return true;
    default:
        return false;
    }
}

} // namespace

bool FEmailValido(const QString &email)
{
    const QString s = apenasAscii(email);
    if (s.isEmpty())
        return true;
    if (s.size() > 254)
        return false;
    const qsizetype arroba = s.indexOf(QLatin1Char('@'));
    if (arroba <= 0 || arroba != s.lastIndexOf(QLatin1Char('@')))
        return false;
    const QStringView local = QStringView(s).left(arroba);
    const QStringView dominio = QStringView(s).mid(arroba + 1);
    if (local.size() > 64 || local.front() == u'.' || local.back() == u'.' || local.contains(u".."))
        return false;
    static const QString especiais = QStringLiteral("!#$%&'*+/=?^_`{|}~-.");
    for (QChar c : local)
        if (!letraOuDigito(c) && !especiais.contains(c))
            return false;
    const QList<QStringView> rotulos = dominio.split(u'.');
    if (rotulos.size() < 2)
        return false;
    for (QStringView r : rotulos)
        if (!rotuloValido(r))
            return false;
    return true;
}

QString arquivoConfiguracaoEmail(const Sessao &sessao)
{
    return sessao.DiretorioExecutavel + QStringLiteral("ConfigMail.ini");
}

ConfiguracaoEmail carregaConfiguracaoEmail(const QString &arquivo, bool *existe)
{
    ConfiguracaoEmail cfg;
    const platform::ArquivoIni ini(arquivo);
    if (existe)
        *existe = ini.existe();
    if (!ini.existe())
        return cfg;
    const auto valor = [&](const char *chave, const char *padrao) {
        return ini.valor(kSecao, QLatin1String(chave), QString::fromLatin1(padrao));
    };
    cfg.nomeEmpresa = valor("NomeEmpresa", "NOME DA EMPRESA");
    cfg.de = valor("De", "empresa@exemplo.com.br");
    cfg.servidorSmtp = valor("Servidor_smtp", "smtp.exemplo.com.br");
    cfg.autenticado = valor("Autenticado", "S") == u"S";
    cfg.opcaoEnvio = valor("OpcaoEnvio", "0") == u"1" ? OpcaoEnvioEmail::ClienteEmail : OpcaoEnvioEmail::Smtp;
    const QString usuario = valor("Usuario", "SEU LOGIN");
    const QString senha = valor("Senha", "TEU PASSE");
    if (!valor("Usuario", "").isEmpty() || !valor("Senha", "").isEmpty()) {
        cfg.recusaSenhas = ini.recusaSenhas();
        if (!cfg.recusaSenhas.isEmpty())
            return cfg;
    }
    if (valor("Criptografia", "N") == u"S") {
        cfg.usuario = decodifica(usuario);
        cfg.senha = decodifica(senha);
    } else {
        cfg.usuario = usuario;
        cfg.senha = senha;
        try {
            gravaConfiguracaoEmail(arquivo, cfg);
        } catch (const ErroNegocio &) {
            // A read-only file keeps its old form; the settings are still usable.
        }
    }
    return cfg;
}

void gravaConfiguracaoEmail(const QString &arquivo, const ConfiguracaoEmail &cfg)
{
    const auto codifica = [](const QString &s) { return s.isEmpty() ? s : FCodificaSenha(s, int(s.size())); };
    const QString usuario = cfg.autenticado ? codifica(cfg.usuario.trimmed()) : QString();
    const QString senha = cfg.autenticado ? codifica(cfg.senha.trimmed()) : QString();
    QString texto = QStringLiteral("[Email]\r\n");
    const auto linha = [&](const char *chave, const QString &v) {
        texto += QLatin1String(chave) + QLatin1Char('=') + umaLinha(v) + QStringLiteral("\r\n");
    };
    linha("OpcaoEnvio",
          cfg.opcaoEnvio == OpcaoEnvioEmail::ClienteEmail ? QStringLiteral("1") : QStringLiteral("0"));
    linha("NomeEmpresa", cfg.nomeEmpresa.trimmed());
    linha("De", cfg.de.trimmed());
    linha("Servidor_smtp", cfg.servidorSmtp.trimmed());
    linha("Autenticado", sim(cfg.autenticado));
    linha("Criptografia", sim(cfg.autenticado));
    linha("Usuario", usuario);
    linha("Senha", senha);
    QSaveFile f(arquivo);
    // The password's reversible form is for its owner's eyes only.
    if (!f.open(QIODevice::WriteOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(texto.toUtf8()) < 0 ||
        !f.commit())
        throw ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

bool configuracaoVazia(const ConfiguracaoEmail &cfg)
{
    return cfg.nomeEmpresa.trimmed().isEmpty() && cfg.de.trimmed().isEmpty() &&
           cfg.servidorSmtp.trimmed().isEmpty() && cfg.usuario.trimmed().isEmpty() &&
           cfg.senha.trimmed().isEmpty();
}

ErroCampoEmail validaConfiguracaoEmail(const ConfiguracaoEmail &cfg)
{
    if (cfg.nomeEmpresa.trimmed().isEmpty())
        return {CampoEmail::Nome, shell::kMsgNomeRemetenteEmBranco};
    if (cfg.de.trimmed().isEmpty())
        return {CampoEmail::De, QStringLiteral("E-mail não pode ficar em branco. ")};
    if (!FEmailValido(cfg.de.trimmed()))
        return {CampoEmail::De, shell::kMsgEmailEnvioInvalido};
    if (cfg.opcaoEnvio == OpcaoEnvioEmail::ClienteEmail)
        return {};
    if (cfg.servidorSmtp.trimmed().isEmpty())
        return {CampoEmail::Servidor, shell::kMsgServidorSmtpEmBranco};
    if (cfg.servidorSmtp.trimmed().size() <= 3)
        return {CampoEmail::Servidor,
                QStringLiteral("Servidor SMTP Inválido. É necessário um para enviar e-mails.")};
    if (cfg.autenticado) {
        if (cfg.usuario.trimmed().isEmpty())
            return {CampoEmail::Usuario, QStringLiteral("Usuário não pode ficar em branco.")};
        if (cfg.senha.trimmed().isEmpty())
            return {CampoEmail::Senha, QStringLiteral("Senha não pode ficar em branco.")};
    }
    return {};
}

ResultadoEnvioEmail enviaEmailSmtp(const ConfiguracaoEmail &cfg, const MensagemEmail &msg)
{
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    ResultadoEnvioEmail resultado;
    std::unique_ptr<CURL, CurlLivre> curl(iniciado ? curl_easy_init() : nullptr);
    if (!curl) {
        resultado.situacao = ResultadoEnvioEmail::FalhaConexao;
        resultado.motivo = QStringLiteral("biblioteca de e-mail indisponível");
        return resultado;
    }
    CURL *c = curl.get();

    QString servidor = cfg.servidorSmtp.trimmed();
    if (!servidor.contains(QStringLiteral("://")))
        // Port 465 speaks TLS from the start.
        servidor = (servidor.endsWith(QLatin1String(":465")) ? QStringLiteral("smtps://")
                                                             : QStringLiteral("smtp://")) +
                   servidor;
    if (!servidor.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive) &&
        !servidor.startsWith(QLatin1String("smtps://"), Qt::CaseInsensitive)) {
        resultado.situacao = ResultadoEnvioEmail::FalhaConexao;
        resultado.motivo = QStringLiteral("endereço do servidor SMTP inválido");
        return resultado;
    }
    const QByteArray url = servidor.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");

    const QByteArray usuario = cfg.usuario.trimmed().toUtf8();
    const QByteArray senha = cfg.senha.trimmed().toUtf8();
    if (cfg.autenticado) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
        // Credentials never travel in the clear.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    } else {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    }

    const QByteArray de = "<" + umaLinha(cfg.de).toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());

    const QStringList para = destinatarios(msg.para);
    if (para.isEmpty()) {
        resultado.motivo = QStringLiteral("nenhum destinatário");
        return resultado;
    }
    for (const QString &p : para)
        if (!FEmailValido(p)) {
            resultado.motivo = QStringLiteral("e-mail de destino inválido: %1").arg(p);
            return resultado;
        }
    std::unique_ptr<curl_slist, ListaLivre> rcpt;
    for (const QString &p : para) {
        const QByteArray a = "<" + p.toUtf8() + ">";
        rcpt.reset(curl_slist_append(rcpt.release(), a.constData()));
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

    std::unique_ptr<curl_slist, ListaLivre> cabecalhos;
    const auto cabecalho = [&](const QByteArray &linha) {
        cabecalhos.reset(curl_slist_append(cabecalhos.release(), linha.constData()));
    };
    const QString data =
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "));
    const int desvio = QDateTime::currentDateTime().offsetFromUtc() / 60;
    cabecalho("Date: " + data.toLatin1() +
              QString::asprintf("%c%02d%02d", desvio < 0 ? '-' : '+', qAbs(desvio) / 60, qAbs(desvio) % 60)
                  .toLatin1());
    cabecalho("From: " + nomeEndereco(cfg.nomeEmpresa, cfg.de));
    QByteArray listaPara;
    for (const QString &p : para)
        listaPara += (listaPara.isEmpty() ? "" : ", ") + ("<" + p.toUtf8() + ">");
    cabecalho("To: " + listaPara);
    cabecalho("Subject: " + cabecalhoTexto(msg.assunto));
    const QByteArray dominio = cfg.de.section(QLatin1Char('@'), 1).trimmed().toUtf8();
    cabecalho("Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" +
              (dominio.isEmpty() ? QByteArray("localhost") : dominio) + ">");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());

    std::unique_ptr<curl_mime, MimeLivre> mime(curl_mime_init(c));
    // Lines end in CR LF on the wire, whatever the text used.
    const auto linhasSmtp = [](const QString &texto) {
        QByteArray b = texto.toUtf8();
        b.replace("\r\n", "\n");
        b.replace('\r', '\n');
        b.replace("\n", "\r\n");
        return b;
    };
    std::unique_ptr<curl_slist, ListaLivre> cabecalhoAlternativas;
    if (msg.partes.isEmpty()) {
        const QByteArray corpo = linhasSmtp(msg.corpo.trimmed().isEmpty() ? QStringLiteral("  ") : msg.corpo);
        curl_mimepart *parte = curl_mime_addpart(mime.get());
        curl_mime_data(parte, corpo.constData(), size_t(corpo.size()));
        curl_mime_type(parte, "text/plain; charset=UTF-8");
        curl_mime_encoder(parte, "quoted-printable");
    } else {
        curl_mime *alternativas = curl_mime_init(c);
        for (const ParteTextoEmail &p : msg.partes) {
            const QByteArray texto = linhasSmtp(p.texto);
            const QByteArray tipo = umaLinha(p.tipo).toLatin1() + "; charset=UTF-8";
            curl_mimepart *parte = curl_mime_addpart(alternativas);
            curl_mime_data(parte, texto.constData(), size_t(texto.size()));
            curl_mime_type(parte, tipo.constData());
            curl_mime_encoder(parte, "quoted-printable");
        }
        curl_mimepart *parte = curl_mime_addpart(mime.get());
        curl_mime_subparts(parte, alternativas); // owned by the message from here
        curl_mime_type(parte, "multipart/alternative");
        cabecalhoAlternativas.reset(curl_slist_append(nullptr, "Content-Disposition: inline"));
        curl_mime_headers(parte, cabecalhoAlternativas.get(), 0);
    }
    for (const QString &anexo : msg.anexos) {
        const QString caminho = anexo.trimmed();
        if (caminho.isEmpty())
            continue;
        if (!QFileInfo(caminho).isFile()) {
            resultado.situacao = ResultadoEnvioEmail::FalhaEnvio;
            resultado.motivo = QStringLiteral("anexo não encontrado: %1").arg(caminho);
            return resultado;
        }
        curl_mimepart *a = curl_mime_addpart(mime.get());
        const QByteArray local = QFile::encodeName(caminho);
        curl_mime_filedata(a, local.constData());
        curl_mime_filename(a, QFileInfo(caminho).fileName().toUtf8().constData());
        curl_mime_type(a, "application/octet-stream");
        curl_mime_encoder(a, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    const CURLcode codigo = curl_easy_perform(c);
    if (codigo == CURLE_OK) {
        resultado.situacao = ResultadoEnvioEmail::Enviado;
        return resultado;
    }
    resultado.situacao =
        falhaDeConexao(codigo) ? ResultadoEnvioEmail::FalhaConexao : ResultadoEnvioEmail::FalhaEnvio;
    resultado.motivo = erro[0] ? QString::fromUtf8(erro) : QString::fromUtf8(curl_easy_strerror(codigo));
    return resultado;
}

QString programaClienteEmail()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

ResultadoEnvioEmail enviaEmailClienteEmail(const MensagemEmail &msg)
{
    ResultadoEnvioEmail resultado;
    const QString programa = programaClienteEmail();
    if (programa.isEmpty()) {
        resultado.motivo = QStringLiteral("Nenhum programa de e-mail foi encontrado neste computador.");
        return resultado;
    }
    QStringList argumentos{QStringLiteral("--utf8")};
    if (!msg.assunto.isEmpty())
        argumentos << QStringLiteral("--subject") << msg.assunto;
    if (!msg.corpo.isEmpty())
        argumentos << QStringLiteral("--body") << msg.corpo;
    for (const QString &anexo : msg.anexos)
        if (!anexo.trimmed().isEmpty())
            argumentos << QStringLiteral("--attach") << anexo.trimmed();
    const QStringList para = destinatarios(msg.para);
    for (const QString &p : para)
        if (!FEmailValido(p)) {
            resultado.motivo = QStringLiteral("E-mail de destino inválido: %1").arg(p);
            return resultado;
        }
    argumentos << para;
    QProcess processo;
    platform::preparaProcessoFilho(processo);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000)) {
        processo.kill();
        resultado.motivo = QStringLiteral("O programa de e-mail não respondeu.");
        return resultado;
    }
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        resultado.motivo = QString::fromLocal8Bit(processo.readAllStandardError()).trimmed();
        if (resultado.motivo.isEmpty())
            resultado.motivo =
                QStringLiteral("O programa de e-mail terminou com o código %1.").arg(processo.exitCode());
        return resultado;
    }
    resultado.situacao = ResultadoEnvioEmail::Entregue;
    return resultado;
}

ResultadoEnvioEmail EnviaEmailMAPI(const TMail &mail)
{
    MensagemEmail msg;
    msg.para = mail.Destinatarios.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)
                   .join(QLatin1Char(','));
    msg.assunto = mail.Assunto;
    msg.corpo = mail.Mensagem;
    msg.anexos = mail.Anexos;
    return enviaEmailClienteEmail(msg);
}

} // namespace shell
