#pragma once

#include "nfse/GeraXMLNFSe.h"
#include "nfse/sp/GeraXMLNFSeSP.h"

namespace nfse {

// What sets a city of the São Paulo road apart: the schema files named to the signer and the tag of
// the issued notes' keys in its answers.
struct CidadeNFSeSP
{
    QString arquivosXsdRps, arquivosXsdLote;
    QString tagChave;
    static CidadeNFSeSP SaoPaulo();
    static CidadeNFSeSP Campinas();
};

// Runs the NFS-e signer program for the São Paulo and Campinas documents: it signs and sends in one
// run ("enviocompleto", "cancelamentocompleto"; "consultalote", "consultasituacao"), writing the
// city's answer beside the request in the run's private work folder. A batch is sent again, ten runs
// in all, while no answer file exists.
class TClassTransmiteNFSeSP : public ITransmissorNFSeSP
{
public:
    static constexpr int kExecucoes = 10;
    static constexpr int kIntervaloMs = 10000;
    static constexpr int kTempoLimiteMs = 3600000;

    TClassTransmiteNFSeSP(db::Conexao &conexao, const QString &codEmpresa, const QString &pastaTrabalho,
                          const ConfiguracaoAssinadorNFSe &configuracao, const CidadeNFSeSP &cidade,
                          EsperaNFSe espera);

    bool FEnviaLote(int lote) override;
    bool FConsultaSituacaoLote(int lote, const QString &arquivo) override;
    bool FConsultaLoteRPS(int lote, const QString &arquivo) override;
    bool FCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &arquivo,
                      const QString &serieNF) override;

    // The signer's ini with the city's schema lists, beside the work files.
    void PGravaIniXSD();
    QString FRetornaAmbienteLote(int lote);
    QString FRetornaAmbienteNota(const QString &numeroNFSe, const QString &numNF, const QString &serieNF);
    QString FRetornaURLWebService(const QString &tipoAmbiente);
    // COMPLNFSE.RETORNOXML (and LOTERPSASSINADO when a signed file is given) of the batch.
    void PGravaRetorno(int lote, const QString &arquivoRetorno, const QString &arquivoAssinado = {});

private:
    QString arquivo(const QString &nome) const;
    nfe::RespostaAssinador executa(const QString &verbo, const QString &url, const QString &pedido,
                                   const QString &resposta);
    bool consulta(int lote, bool situacao);

    db::Conexao &m_cx;
    QString m_codEmpresa;
    QString m_pasta;
    ConfiguracaoAssinadorNFSe m_configuracao;
    CidadeNFSeSP m_cidade;
    EsperaNFSe m_espera;
};

} // namespace nfse
