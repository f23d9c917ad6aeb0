#pragma once

#include "nfse/sp/GeraXMLNFSeSP.h"

namespace nfse {

// The Campinas rule set (PARANFSE.PREFEITURA 3): the São Paulo check, consultations and issuing, with
// the city's own batch document "ns1:ReqEnvioLoteRPS" and its transmitter.
class TClassGeraXMLNFSeCMP : public TClassGeraXMLNFSeSP
{
public:
    using TClassGeraXMLNFSeSP::TClassGeraXMLNFSeSP;
    // The cancellation is São Paulo's: "PedidoCancelamentoNFe" through the city's transmitter
    // ("cancelamentocompleto"), its answer read and recorded as São Paulo's.

protected:
    std::unique_ptr<ITransmissorNFSeSP> FCriaTransmissor() override;
    QString nomeCidade() const override { return QStringLiteral("Campinas"); }
    void PPreparaCabecalho(const TObjLoteRPS &lote) override;
    QByteArray FDocumentoLote(const TObjLoteRPS &lote) override;
    // CIDADES.CODSIAFI of the IBGE code; without it the city's name in the message.
    QString FCodigoSIAFICidade(const QString &codigoIBGE);

private:
    QString m_codigoSIAFICidade;
};

// Installs the Campinas generator in the city factory (FRetornaClasseGeraXMLNFSe).
void registraGeradorNFSeCMP();

} // namespace nfse
