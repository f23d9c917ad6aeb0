#pragma once

#include "nfse/ProcessaNFSe.h"
#include "nfse/abrasf/TransmiteNFSe.h"
#include "nfse/bindings/RetProcessamentoNFSE.h"

namespace nfse {

// The five ABRASF answers turned into the batch's status, protocol and error list ("code - message\r"
// each), the issued NFS-e recorded on their RPS rows and invoices and queued for publication.
class TClassProcessaNFSeBH : public TClassProcessaNFSe, public IProcessaRetornoNFSeBH
{
public:
    TClassProcessaNFSeBH(db::Conexao &conexao, const QString &codEmpresa);

    void PProcessaRetornoEnvioLote(int lote) override;
    void PProcessaRetornoGerarNFSe(int lote) override;
    void PProcessaRetornoConsultaLote(int lote) override;
    void PProcessaRetornoConsultaSituacao(int lote) override;
    void PProcessaRetornoCancelamento(const QString &numeroNFSe, const QString &numNF,
                                      const QString &arquivoRetorno, const QString &serieNF) override;

    // Each NFS-e of the list on its RPS row and invoice, queued for publication; then the list on the
    // batch. Inside the caller's transaction.
    void PGravaNFSE(int lote, TXMLTRetListaNfse *lista);

private:
    QString retornoGravado(int lote, const QString &semLote);
    // An RPS that came for a receivable title needs its order and service invoice made first.
    void geraDocumentos(int lote, TXMLTRetListaNfse *lista);

    db::Conexao &m_cx;
    QString m_empresa;
};

} // namespace nfse
