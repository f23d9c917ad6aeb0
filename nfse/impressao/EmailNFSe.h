#pragma once
// The e-mail of recorded NFS-e to their takers: who receives each, the two bodies that tell how to look
// the NFS-e up on the city's portal, the printout's PDF attached while its message is sent.

#include "shell/servicos/Email.h"

#include <QString>
#include <vector>

namespace db {
class Conexao;
}

namespace nfse {

inline const QString kMsgInformeNFSeEmail =
    QStringLiteral("Informe ao menos uma NFS-e a ser enviada por e-mail");
inline const QString kMsgBuscandoClientesNFSe = QStringLiteral("Buscando dados dos Clientes");
inline const QString kTextoPlanoEmailNFSe = QStringLiteral("Este e-mail contém Anexos e HTML");

// The plain-text body, lines separated by CR LF.
QString FCorpoEmailTexto(const QString &nome, const QString &numeroNfse, const QString &portalFiscal,
                         const QString &cnpj, const QString &codigoVerificacao);
// The HTML body, lines separated by CR and padded to 124 characters. The values are written as given:
// the caller escapes them.
QString FCorpoEmailHTML(const QString &nome, const QString &numeroNfse, const QString &portalFiscal,
                        const QString &cnpj, const QString &codigoVerificacao);

// One recorded NFS-e to send: its taker as the invoice names it (COMPLNF), or as the client's master
// data does when the invoice has no complement.
struct DestinoEmailNFSe
{
    QString nome, email, numeroNfse, serieNf, codigoVerificacao, numNf;
};

// The recorded NFS-e (status 5) of a batch, or the one NFS-e of NumeroNFSe, NumNF and SerieNF (all three
// needed without a batch, else kMsgInformeNFSeEmail is thrown).
std::vector<DestinoEmailNFSe> FDestinosEmailNFSe(db::Conexao &conexao, const QString &codEmpresa,
                                                 const QString &lote, const QString &numeroNfse,
                                                 const QString &numNf, const QString &serieNf);

// The message of one NFS-e: to its taker, subject "NFS-e: " + number, the plain text and the HTML (the
// database's texts escaped) as parts, the plain-text body for the mail client, the PDF attached.
struct EmailNFSe
{
    shell::MensagemEmail mensagem; // corpo: the plain-text body; partes: the two SMTP parts
    QString nome;
};
EmailNFSe FMontaEmailNFSe(const DestinoEmailNFSe &destino, const QString &portalFiscal, const QString &cnpj,
                          const QString &arquivoPdf);

// The e-mail form, the information box and the progress window the sending runs on.
class ITelasEmailNFSe
{
public:
    virtual ~ITelasEmailNFSe() = default;
    // False when the form had to be shown for the user to configure it (nothing is then sent).
    virtual bool configuracaoPronta() = 0;
    // Sends through the form, which reports its own SMTP failures; the mail client's failure throws.
    virtual void envia(const EmailNFSe &email) = 0;
    virtual void informa(const QString &texto) = 0;
};

// Sends the e-mail of every recorded NFS-e of the batch, or of the one NFS-e given, one message each;
// takers without an address are skipped. The PDF is written in the NFS-e schema folder and deleted once
// its message went (or failed). A failure ends the run and is told through Telas, never thrown.
void PEnviaEmailNFSe(db::Conexao &conexao, const QString &codEmpresa, const QString &lote,
                     const QString &numeroNfse, const QString &numNf, const QString &serieNf,
                     ITelasEmailNFSe &telas);

} // namespace nfse
