#pragma once

#include "nfse/GeraXMLNFSe.h"
#include "nfse/sp/DocumentosNFSeSP.h"

#include <memory>

namespace nfse {

// What the São Paulo and Campinas generators ask of their city's transmitter: sign, send and
// process the answer; each true when it ends without an exception.
class ITransmissorNFSeSP
{
public:
    virtual ~ITransmissorNFSeSP() = default;
    virtual bool FEnviaLote(int lote) = 0;
    virtual bool FConsultaSituacaoLote(int lote, const QString &arquivo) = 0;
    virtual bool FConsultaLoteRPS(int lote, const QString &arquivo) = 0;
    virtual bool FCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &arquivo,
                              const QString &serieNF) = 0;
};

// The São Paulo rule set (PARANFSE.PREFEITURA 1): the RPS check, the batch documents
// ("PedidoEnvioRPS" / "PedidoEnvioLoteRPS"), the cancellation and the two consultations, sent
// through the city's transmitter.
class TClassGeraXMLNFSeSP : public TClassGeraXMLNFSe
{
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;

    void PValidaRPS(faturamento::TObjRPS &rps) override;
    bool FGeraXMLLoteRPS(bool opcao) override;
    void PGeraNFSe() override;
    // The stored batch through the city's transmitter again; a failure leaves it recorded.
    void PReenviaLote(int lote) override;
    void PConsultaSituacaoLoteRPS(int lote) override;
    void PConsultaLoteRPS(int lote) override;
    void PCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &serieNF) override;

    // The documents of the last FGeraXMLLoteRPS, one per batch in collection order.
    const QList<QByteArray> &documentosGerados() const { return m_documentos; }

protected:
    // The city's transmitter; none gives a refusal before anything is numbered or recorded.
    virtual std::unique_ptr<ITransmissorNFSeSP> FCriaTransmissor();
    virtual QString nomeCidade() const { return QStringLiteral("São Paulo"); }
    // What the header of a batch needs from the database (its totals); a failure is the header's.
    virtual void PPreparaCabecalho(const TObjLoteRPS &lote);
    // The batch document of one batch (the header by its own RPS and totals).
    virtual QByteArray FDocumentoLote(const TObjLoteRPS &lote);
    // The period and total of the invoices behind the batch of this RPS.
    TotaisLoteNFSe PTotaisLote(const QString &numNF, const QString &serieNF);
    PrestadorNFSe prestador() const;
    // The period and total of a query's INICIO, FIM and TOTAL.
    static TotaisLoteNFSe FTotaisDaConsulta(const db::Resultado &r);

    TotaisLoteNFSe m_totais;

private:
    std::unique_ptr<ITransmissorNFSeSP> transmissor();
    void consulta(int lote, bool situacao);
    QList<QByteArray> m_documentos;
};

// Installs the São Paulo generator in the city factory (FRetornaClasseGeraXMLNFSe).
void registraGeradorNFSeSP();

} // namespace nfse
