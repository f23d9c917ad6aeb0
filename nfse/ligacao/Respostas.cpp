#include "nfse/ligacao/RetCancelamentoNFSE.h"
#include "nfse/ligacao/RetLoteNFSE.h"
#include "nfse/ligacao/RetProcessamentoNFSE.h"

namespace nfse {

std::shared_ptr<TXMLTRetGerarNfseResposta> LoadGerarNfseResposta(const QString &texto)
{
    return carregaRaizDeTexto<TXMLTRetGerarNfseResposta>(texto, "GerarNfseResposta");
}

std::shared_ptr<TXMLTRetConsultarLoteRpsResposta> LoadConsultarLoteRpsResposta(const QString &texto)
{
    return carregaRaizDeTexto<TXMLTRetConsultarLoteRpsResposta>(texto, "ConsultarLoteRpsResposta");
}

std::shared_ptr<TXMLTRetEnviarLoteRpsResposta> LoadEnviarLoteRpsResposta(const QString &texto)
{
    return carregaRaizDeTexto<TXMLTRetEnviarLoteRpsResposta>(texto, "EnviarLoteRpsResposta");
}

std::shared_ptr<TXMLTRetConsultarSituacaoLoteRpsResposta>
LoadConsultarSituacaoLoteRpsResposta(const QString &texto)
{
    return carregaRaizDeTexto<TXMLTRetConsultarSituacaoLoteRpsResposta>(texto,
                                                                        "ConsultarSituacaoLoteRpsResposta");
}

std::shared_ptr<TXMLTRetCancelarNfseResposta> LoadCancelarNfseResposta(const QString &arquivo)
{
    return carregaRaizDeArquivo<TXMLTRetCancelarNfseResposta>(arquivo, "CancelarNfseResposta");
}

} // namespace nfse
