#pragma once

#include "nfse/ObjetosRPS.h"
#include "nfse/ProcessaNFSe.h"

namespace nfse {

// The answers of São Paulo (and Campinas, under its own key tag) read by plain text search and
// recorded: the errors, the issued NFS-e with their "procNFSe" document, the accepted cancellation.
// The signed files the answers are wrapped with are the signer's, in the run's work folder.
class TClassProcessaNFSeSP : public TClassProcessaNFSe
{
public:
    TClassProcessaNFSeSP(db::Conexao &conexao, const QString &codEmpresa, const QString &pastaTrabalho,
                         const QString &tagChave = QStringLiteral("ChaveNFeRPS"));

    // An answer is an issue only with Sucesso "true" and at least one NFS-e; anything else leaves the
    // batch at status 3 with the city's messages, and raises them.
    void PProcessaRetornoEnvioLote(int lote, const QString &arquivoRetorno);
    void PProcessaRetornoCancelamento(const QString &numeroNFSe, const QString &numNF,
                                      const QString &arquivoRetorno, const QString &serieNF);
    // The consultations' answers are stored by the transmitter and not read.
    void PProcessaRetornoConsultaSituacao(int) {}
    void PProcessaRetornoConsultaLote(int) {}

    void PGravaNFSeGeradas(int lote, const TChaveRPSNFSeLista &resposta, const QString &arquivoRetorno);
    void PGravaNFSeGerada(int lote, const QString &numeroRPS, const QString &arquivoRetorno,
                          const QString &codigoVerificacao, const QString &numeroNFSe,
                          const QString &serieRPS);

    TChaveRPSNFSeLista FLeArquivoRetorno(const QString &arquivo);
    TChaveRPSNFSeLista FInterpretaRetorno(const QString &texto) const;
    // One line per "<" + Tag element (also a longer tag name): its "Descricao"; the first line begins
    // with Tag + ": ".
    static QStringList FListaMensagens(const QString &tag, const QString &texto);
    static QString FMontaXMLProcessado(const QString &raiz, const QString &assinado,
                                       const QString &arquivoRetorno);

private:
    QString arquivo(const QString &nome) const;

    db::Conexao &m_cx;
    QString m_codEmpresa;
    QString m_pasta;
    QString m_tagChave;
};

// The lines joined, each followed by a carriage return.
QString FJuntaLinhasNFSe(const QStringList &linhas);

} // namespace nfse
