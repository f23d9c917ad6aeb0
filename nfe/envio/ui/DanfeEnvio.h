#pragma once
// The sending's DANFE port in the program: the DANFE printed, its PDF and the NF-e e-mailed to the
// recipients, and an authorised NF-e handed to the publication.

#include "nfe/danfe/Danfe.h"
#include "nfe/danfe/EmailNFe.h"
#include "nfe/envio/EnvioNFe.h"

#include <functional>

class QWidget;

namespace db {
class Conexao;
}

namespace nfe {

class DanfePrograma : public IDanfeNFe
{
public:
    // pastaTrabalho: the run's private folder, where the document, the PDF and the nfeProc go.
    DanfePrograma(db::Conexao &conexao, QString pastaTrabalho, QWidget *janela = nullptr);

    // Printed, then its PDF and XML e-mailed (the processed NF-e when authorised, the signed one in
    // contingency). A printer's failure is thrown after the e-mail went.
    void imprimeEEnvia(const NotaNFe &nota, const QByteArray &nfeAssinada,
                       const ProtocoloNFe *protocolo) override;
    void publica(const NotaNFe &nota) override;

    // How the DANFE reaches paper: the workstation's printer when empty.
    std::function<void(TXMLTNFe &nota, const ProtocoloDanfe &protocolo)> imprime;
    // How the e-mail goes: PEnviaEmailNFe when empty; true when it went.
    std::function<bool(const EmailNFe &email)> enviaEmail;
    // The publication thread's wake-up: PIniciaTransmissao when empty.
    std::function<void()> desperta;

private:
    db::Conexao &m_conexao;
    QString m_pasta;
    QWidget *m_janela;
};

} // namespace nfe
