#include "nfe/ligacao/Respostas.h"

namespace nfe {

std::shared_ptr<TXMLTRetConsStatServ> LoadretConsStatServ(const QString &arquivo)
{
    return carregaRaiz<TXMLTRetConsStatServ>(arquivo, "retConsStatServ");
}

std::shared_ptr<TXMLTRetEnviNFe> LoadretEnviNFe(const QString &arquivo)
{
    return carregaRaiz<TXMLTRetEnviNFe>(arquivo, "retEnviNFe");
}

std::shared_ptr<TXMLTRetConsReciNFe> LoadretConsReciNFe(const QString &arquivo)
{
    return carregaRaiz<TXMLTRetConsReciNFe>(arquivo, "retConsReciNFe");
}

std::shared_ptr<TXMLTRetConsSitNFe> LoadretConsSitNFe(const QString &arquivo)
{
    return carregaRaiz<TXMLTRetConsSitNFe>(arquivo, "retConsSitNFe");
}

std::shared_ptr<TXMLTRetCancNFe> LoadretCancNFe(const QString &arquivo)
{
    return carregaRaiz<TXMLTRetCancNFe>(arquivo, "retCancNFe");
}

} // namespace nfe
