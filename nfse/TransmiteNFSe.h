#pragma once

#include "nfse/GeraXMLNFSe.h"

namespace nfse {

// What the city transmitters share: the signer's ini of the branch (the passwords go to the signer on
// its standard input, never into the file), the environment and the web-service address a batch or a
// note was recorded for, and the storage of the city's answers.
class TClassTransmiteNFSe
{
public:
    // How long one run of the signer may take.
    static constexpr int kTempoLimiteMs = 3600000;

    // Writes the signer's ini beside the run's work files.
    TClassTransmiteNFSe(db::Conexao &conexao, const QString &codEmpresa, const QString &pastaTrabalho,
                        const ConfiguracaoAssinadorNFSe &configuracao);
    virtual ~TClassTransmiteNFSe() = default;
    TClassTransmiteNFSe(const TClassTransmiteNFSe &) = delete;
    TClassTransmiteNFSe &operator=(const TClassTransmiteNFSe &) = delete;

    void PGravaIni();
    QString FRetornaAmbienteLote(int lote);
    QString FRetornaAmbienteNota(const QString &numeroNFSe, const QString &numNF, const QString &serieNF);
    QString FRetornaURLWebService(const QString &tipoAmbiente);
    // COMPLNFSE.RETORNOXML (and LOTERPSASSINADO when a signed file is given) of the batch, in one
    // transaction.
    void PGravaRetorno(int lote, const QString &arquivoRetorno, const QString &arquivoAssinado = {});
    // Rio de Janeiro's namespace turned into the one the answer bindings read. Only namespace
    // declarations change: the city's texts are stored as they came.
    static QString FRemoveCaminhoABRASF(const QString &texto);

    QString arquivoIni() const { return arquivo(QStringLiteral("KVZ_NFSe.ini")); }

protected:
    QString arquivo(const QString &nome) const;
    void gravaIni(const QString &xsdRps, const QString &xsdLote);
    // One run of the NFS-e signer's web-service verb with the run's header file, the secrets on its
    // standard input; foraDaTela: the A3 card's run, with no window of the signer shown.
    nfe::RespostaAssinador executa(const QString &verbo, const QString &url, const QString &pedido,
                                   const QString &resposta, bool foraDaTela = false);
    db::Conexao &Conexao;
    QString CodEmpresa;
    QString m_pasta;
    ConfiguracaoAssinadorNFSe m_configuracao;
    // PARANFE.LOG of the branch: "S" writes the NF-e/NFS-e log.
    QString Log;
};

} // namespace nfse
