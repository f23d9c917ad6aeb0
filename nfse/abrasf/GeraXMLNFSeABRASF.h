#pragma once

#include "nfse/GeraXMLNFSeBH.h"
#include "nfse/abrasf/DocumentosABRASF.h"
#include "nfse/abrasf/TransmiteNFSe.h"

#include <QStringList>

#include <memory>

namespace nfse {

// The ABRASF generator of Belo Horizonte and Rio de Janeiro: the core's check and issuing with this
// area's documents (built, signed where this system signs, checked against the city's schemas),
// transmission through the NFS-e signer and return processing.
class TClassGeraXMLNFSeABRASF : public TClassGeraXMLNFSeBH
{
public:
    using TClassGeraXMLNFSeBH::TClassGeraXMLNFSeBH;

    bool FGeraXMLLoteRPS(bool opcao) override;
    void PConsultaSituacaoLoteRPS(int lote) override;
    void PConsultaLoteRPS(int lote) override;
    // Only an issued NFS-e (status 4 or 5 in this branch) goes to the city; any other refuses, so that
    // the billing cancellation does not go on as if it had been cancelled.
    void PCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &serieNF) override;

    // The batch documents of the last FGeraXMLLoteRPS, one per batch in collection order, as recorded.
    const QStringList &documentosGerados() const { return m_documentos; }
    // PARANFSE.PREFEITURA, read again by every operation.
    int Prefeitura = kPrefeituraBH;

protected:
    void FEnviaLote(int lote) override;
    // The folder holding "nfse-abrasf-bh" and "nfse-rio": the program's schema folder.
    virtual QString FPastaEsquemas() const;

private:
    void lePrefeitura();
    bool certificadoA3();
    PrestadorABRASF prestador() const;
    void PGeraCabecalho();
    QString FGeraXMLRPS(const TObjLoteRPS &lote, bool opcao, bool a3);
    void PValidaXML(const QString &arquivo);
    template <class Operacao> void transmite(Operacao operacao);
    void consulta(int lote, bool situacao);

    QStringList m_documentos;
};

// Installs the ABRASF generator in the city factory (FRetornaClasseGeraXMLNFSe).
void registraGeradorNFSeABRASF();

} // namespace nfse
