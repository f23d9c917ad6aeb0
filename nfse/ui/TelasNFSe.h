#pragma once
// The NFS-e printout's preview and the NFS-e e-mail through the e-mail form.

#include "nfse/impressao/TelasNFSe.h"

#include <QString>

namespace nfse {

class TelasNFSeJanela : public ITelasNFSe
{
public:
    // Arquivo: the e-mail settings; empty, the session's "ConfigMail.ini".
    explicit TelasNFSeJanela(QString arquivoConfiguracao = {});

    void imprime(const impressao::ModeloRelatorio &modelo, const impressao::DadosRelatorio &dados) override;
    void informa(const QString &texto) override;
    bool configuracaoPronta() override;
    void envia(const EmailNFSe &email) override;

private:
    QString arquivo() const;
    QString m_arquivo;
};

// Installs the windows above as the NFS-e printout's and e-mail's screens.
void instalaTelasJanelaNFSe();

} // namespace nfse
