#pragma once

#include "nfse/GeraXMLNFSe.h"

namespace nfse {

// What the city transmitters share: the signer's ini of the branch (the passwords go to the signer on
// its standard input, never into the file), the environment and the web-service address a batch or a
// note was recorded for, and the storage of the city's answers.
class TClassTransmiteNFSe
{
public:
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
    db::Conexao &Conexao;
    QString CodEmpresa;
    QString m_pasta;
    ConfiguracaoAssinadorNFSe m_configuracao;
    // PARANFE.LOG of the branch: "S" writes the NF-e/NFS-e log.
    QString Log;
};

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
    static constexpr int kTempoLimiteMs = 3600000;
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
    nfe::RespostaAssinador executa(const QString &verbo, const QString &url, const QString &pedido,
                                   const QString &resposta);
    bool consulta(int lote, const QString &arquivoConsulta, bool situacao);

    IProcessaRetornoNFSeBH &m_processador;
    EsperaNFSe m_espera;
};

} // namespace nfse
