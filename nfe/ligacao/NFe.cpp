#include "nfe/ligacao/NFe.h"

namespace nfe {

std::shared_ptr<TXMLTNFe> LoadNFe(const QString &arquivo)
{
    return carregaRaiz<TXMLTNFe>(arquivo, "NFe");
}

} // namespace nfe
