#pragma once
// The e-mail of an issued NF-e: who receives it (the invoice's recipient and the client's contacts
// marked to receive NF-e), its subject and text, and the processed XML it carries with the DANFE.

#include "nfe/ligacao/NFe.h"
#include "nfe/servicos/FuncoesNFe.h" // FNfeProc
#include "shell/servicos/Email.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace db {
class Conexao;
}

namespace nfe {

inline const QString kMsgSemEmailNFe =
    QStringLiteral("O destinatário não tem e-mail cadastrado e nenhum contato do cliente está marcado para "
                   "receber a NF-e.\rA NF-e não foi enviada por e-mail.");
// An address that goes nowhere: kept out of the message, said to the clerk.
inline QString FMsgEmailInvalidoNFe(const QString &endereco)
{
    return QStringLiteral("O e-mail \"%1\" não é válido e não receberá a NF-e.").arg(endereco);
}

// An address fit for the message's headers: accepted by the system's address check and free of
// blanks and control characters (a line break would open a header of its own).
bool FEmailSeguroNFe(const QString &endereco);

struct DestinatariosNFe
{
    QStringList enderecos; // in order, each once
    QStringList avisos;    // the addresses left out
};

// COMPLNF.EMAIL of the invoice (branch, number, series) first, then the client's contacts marked
// ENVIAREMAILNFE "S".
DestinatariosNFe FDestinatariosEmailNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                                        const QString &serie, const QString &codCliente);

struct EmailNFe
{
    shell::MensagemEmail mensagem;
    QStringList avisos;
    QString recusa; // kMsgSemEmailNFe when nobody is to receive it
    bool ok() const { return recusa.isEmpty(); }
};

// The message of the NF-e to the recipients, with the DANFE's PDF and the processed XML attached.
EmailNFe FMontaEmailNFe(TXMLTNFe &nota, const DestinatariosNFe &destinatarios, const QString &arquivoPdf,
                        const QString &arquivoXml);

} // namespace nfe
