#pragma once
// The NF-e's e-mail sent through the e-mail form, which stays hidden unless nothing is configured.

#include "nfe/danfe/EmailNFe.h"
#include "shell/nucleo/Globais.h"

class QWidget;

namespace db {
class Conexao;
}

namespace nfe {

// Shows the addresses left out, then sends the message with its attachments (the form shown first
// for the user to configure it when SMTP is chosen and no server is set, and then nothing is sent).
// Nobody to send to: the refusal is shown and false returned. True when the e-mail went out.
bool PEnviaEmailNFe(
    const EmailNFe &email, db::Conexao *conexao, QWidget *parent = nullptr,
    const QString &arquivoConfiguracao = shell::arquivoConfiguracaoEmail(shell::sessaoAtual()));

} // namespace nfe
