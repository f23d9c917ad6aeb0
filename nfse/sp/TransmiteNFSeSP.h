#pragma once

#include "nfse/GeraXMLNFSe.h"
#include "nfse/TransmiteNFSe.h"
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
class TClassTransmiteNFSeSP : public TClassTransmiteNFSe, public ITransmissorNFSeSP
{
public:
    static constexpr int kExecucoes = 10;
    static constexpr int kIntervaloMs = 10000;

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

private:
    bool consulta(int lote, bool situacao);

    CidadeNFSeSP m_cidade;
    EsperaNFSe m_espera;
};

} // namespace nfse
