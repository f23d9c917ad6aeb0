#pragma once

#include "nfse/TransmiteNFSe.h"

namespace nfse {

// What the ABRASF return processor is asked after each operation (it reads the stored answer, or for
// a cancellation the answer file).
class IProcessaRetornoNFSeBH
{
public:
    virtual ~IProcessaRetornoNFSeBH() = default;
    virtual void PProcessaRetornoEnvioLote(int lote) = 0;
    virtual void PProcessaRetornoGerarNFSe(int lote) = 0;
    virtual void PProcessaRetornoConsultaLote(int lote) = 0;
    virtual void PProcessaRetornoConsultaSituacao(int lote) = 0;
    virtual void PProcessaRetornoCancelamento(const QString &numeroNFSe, const QString &numNF,
                                              const QString &arquivoRetorno, const QString &serieNF) = 0;
};

// The four ABRASF operations of Belo Horizonte and Rio de Janeiro through the NFS-e signer. Each
// answers true when it got through; a failure is an exception with the operation's prefix.
class TClassTransmiteNFSeBH : public TClassTransmiteNFSe
{
public:
    static constexpr int kExecucoes = 10;
    static constexpr int kIntervaloMs = 15000;
    static constexpr int kBeloHorizonte = 0;
    static constexpr int kRioDeJaneiro = 2;

    TClassTransmiteNFSeBH(db::Conexao &conexao, const QString &codEmpresa, const QString &pastaTrabalho,
                          const ConfiguracaoAssinadorNFSe &configuracao, IProcessaRetornoNFSeBH &processador,
                          EsperaNFSe espera = FEsperaPadraoNFSe());

    // The ini with the city's schema lists.
    void PGravaIniXSD();
    // A failure after the signer was first run is ErroEnvioIncerto: the city may have the batch.
    bool FEnviaLote(int lote);
    bool FConsultaLoteRPS(int lote, const QString &arquivoConsulta);
    bool FConsultaSituacaoLote(int lote, const QString &arquivoConsulta);
    bool FCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &serieNF,
                      const QString &arquivoPedido);

    int Prefeitura = -1;

private:
    void lePrefeitura();
    bool certificadoA3();
    bool consulta(int lote, const QString &arquivoConsulta, bool situacao);

    IProcessaRetornoNFSeBH &m_processador;
    EsperaNFSe m_espera;
};

} // namespace nfse
