#pragma once

#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

// E-mail sending: the settings of "ConfigMail.ini" (section "Email"), their checks, SMTP with
// MIME attachments, and the hand-off to the desktop's mail client. Messages are the form's.
namespace shell {

// A standard syntactic check of one address (local part, "@", a domain with a dot); the empty
// text is valid (callers test for emptiness).
bool FEmailValido(const QString &email);

enum class OpcaoEnvioEmail
{
    Smtp = 0,         // "Via Componente Nativo"
    ClienteEmail = 1, // "Via MS - Outlook": the desktop's mail client
};

struct ConfiguracaoEmail
{
    OpcaoEnvioEmail opcaoEnvio = OpcaoEnvioEmail::Smtp;
    QString nomeEmpresa;
    QString de;
    // Host, host:port, or a "smtp://" / "smtps://" (TLS from the start) address.
    QString servidorSmtp;
    bool autenticado = true;
    QString usuario; // in the clear only in memory
    QString senha;
    // Why the file's user and password were left out: group or others may read it.
    QString recusaSenhas;
};

// "ConfigMail.ini" in the executable's folder.
QString arquivoConfiguracaoEmail(const Sessao &sessao);

// Reads the settings; a missing file gives the defaults and existe false. A file whose
// credentials are kept in the clear (Criptografia other than "S") is rewritten at once with
// them scrambled. A file that holds them and that group or others may read gives them empty,
// with recusaSenhas, and is left as it is.
ConfiguracaoEmail carregaConfiguracaoEmail(const QString &arquivo, bool *existe = nullptr);
// Writes the whole file: with authentication, Autenticado and Criptografia "S" and the
// credentials scrambled; without, both "N" and the credentials empty. Throws ErroNegocio when
// the file cannot be written.
void gravaConfiguracaoEmail(const QString &arquivo, const ConfiguracaoEmail &cfg);

// Name, address, server, user and password all blank: saving deletes the file.
bool configuracaoVazia(const ConfiguracaoEmail &cfg);

enum class CampoEmail
{
    Nenhum,
    Nome,
    De,
    Servidor,
    Usuario,
    Senha,
    Para,
    Assunto
};

struct ErroCampoEmail
{
    CampoEmail campo = CampoEmail::Nenhum;
    QString texto;
    bool ok() const { return campo == CampoEmail::Nenhum; }
};

// The checks before saving, in order; the first failure.
ErroCampoEmail validaConfiguracaoEmail(const ConfiguracaoEmail &cfg);

// A text part of a message ("text/plain", "text/html"), in UTF-8.
struct ParteTextoEmail
{
    QString tipo;
    QString texto;
};

struct MensagemEmail
{
    QString para; // addresses separated by "," or ";"
    QString assunto;
    QString corpo;
    QStringList anexos; // file paths
    // When given, the message's text as alternatives of one another in place of corpo (a plain text
    // for readers without HTML beside the HTML).
    QList<ParteTextoEmail> partes = {};
};

struct ResultadoEnvioEmail
{
    enum Situacao
    {
        Enviado,
        FalhaConexao, // could not reach or log in to the server
        FalhaEnvio,   // the server refused the message or a recipient
        Entregue,     // handed to the desktop's mail client, which takes it from there
    };
    Situacao situacao = FalhaEnvio;
    QString motivo;
    bool enviado() const { return situacao == Enviado || situacao == Entregue; }
};

// Sends through the configured SMTP server. TLS is used when the server address asks for it
// ("smtps://"), tried when the server offers it, and required whenever credentials are sent.
ResultadoEnvioEmail enviaEmailSmtp(const ConfiguracaoEmail &cfg, const MensagemEmail &msg);

// The desktop's mail-client program (xdg-email); empty when there is none.
QString programaClienteEmail();
// Opens a new message in the desktop's mail client; FalhaEnvio when there is no such program or
// it reports a failure.
ResultadoEnvioEmail enviaEmailClienteEmail(const MensagemEmail &msg);

// The message of the mail-client path.
struct TMail
{
    QString NomeRemetente;
    QString EmailRemetente;
    QString NomeDestinatario;
    QString Destinatarios; // one address per line
    QString Assunto;
    QString Mensagem;
    QStringList Anexos;
};

// The mail-client path: the message is opened in the desktop's mail client (the sender is the
// client's own account there).
ResultadoEnvioEmail EnviaEmailMAPI(const TMail &mail);

} // namespace shell
