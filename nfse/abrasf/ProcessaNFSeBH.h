#pragma once

#include "nfse/ProcessaNFSe.h"
#include "nfse/abrasf/DocumentoServico.h"
#include "nfse/abrasf/TransmiteNFSe.h"
#include "nfse/ligacao/RetProcessamentoNFSE.h"
#include "shell/nucleo/Sessao.h"

#include <QDateTime>

#include <optional>

namespace nfse {

// The five ABRASF answers turned into the batch's status, protocol and error list ("code - message\r"
// each), the issued NFS-e recorded on their RPS rows and invoices and queued for publication.
class TClassProcessaNFSeBH : public TClassProcessaNFSe, public IProcessaRetornoNFSeBH
{
public:
    // The session gives the user and the movement date of the orders and invoices the document road
    // makes.
    TClassProcessaNFSeBH(db::Conexao &conexao, const QString &codEmpresa, shell::Sessao sessao = {});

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
    // The document road: an RPS that came for a receivable title gets its order and service invoice
    // made from its NFS-e, and the title moves to the invoice; inside the caller's transaction.
    void geraDocumentos(int lote, TXMLTRetListaNfse *lista);
    void PGeraPedidoServico(TXMLTRetListaNfse *lista);
    void PGeraNFServico(TXMLTRetListaNfse *lista);
    std::optional<RpsDocumento> rpsDocumento(TXMLTRetTcCompNfse *comp);
    QString parametroFaturamento(const char *coluna);

    db::Conexao &m_cx;
    QString m_empresa;
    shell::Sessao m_sessao;
    QDateTime m_agora;
};

} // namespace nfse
