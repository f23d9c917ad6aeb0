#pragma once

#include "nfse/GeraXMLNFSe.h"

namespace nfse {

// The ABRASF rule set (Belo Horizonte and Rio de Janeiro): the RPS check with the branch's defaults and
// the issuing (build, send, consult). The documents and the transmission are the ABRASF area's, which
// derives from this class and fills the hooks; until it is installed they refuse with a clear message.
class TClassGeraXMLNFSeBH : public TClassGeraXMLNFSe
{
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;

    void PValidaRPS(faturamento::TObjRPS &rps) override;
    bool FGeraXMLLoteRPS(bool opcao) override;
    void PGeraNFSe() override;
    void PConsultaSituacaoLoteRPS(int lote) override;
    void PConsultaLoteRPS(int lote) override;
    void PCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &serieNF) override;
    void PReenviaLote(int lote) override;

    static constexpr int kConsultas = 5;
    static constexpr int kIntervaloConsultaMs = 15000;

protected:
    // Sends a recorded batch and processes the city's immediate answer. A failure after the request may
    // have reached the city is thrown as ErroEnvioIncerto.
    virtual void FEnviaLote(int lote);
    // The city answers later: always in Rio de Janeiro, in Belo Horizonte above 3 RPS.
    virtual bool FLoteAssincrono(int quantidadeRPS);
    // Every RPS of the batch has its NFS-e recorded (status 5).
    bool FLoteProcessado(int lote);
    // Some RPS of the batch is at Situacao.
    bool FLoteComStatus(int lote, int situacao);
    int prefeitura();

private:
    [[noreturn]] void indisponivel() const;
    // Sends batch Numero and asks for its return while the city processes it. Answers false when the
    // run ends here with a warning (the city may hold the batch: it stays pending; later batches wait).
    // Descarta takes the batch out of the system when the city refused it or never got it (none: it stays for
    // another try).
    bool enviaEConsulta(int numero, int quantidadeRPS, const std::function<void()> &descarta);
};

} // namespace nfse
