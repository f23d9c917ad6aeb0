#include "nfe/ligacao/NFe.h"

namespace nfe {

std::shared_ptr<TXMLTNFe> LoadNFe(const QString &arquivo)
{
    return carregaRaiz<TXMLTNFe>(arquivo, "NFe");
}

std::shared_ptr<TXMLTNfeProc> LoadnfeProc(const QString &arquivo)
{
    return carregaRaiz<TXMLTNfeProc>(arquivo, "nfeProc", ModoLeitura::SemAlterar);
}

std::shared_ptr<TXMLTNfeProc> LoadnfeProcDeBytes(const QByteArray &bytes, const QString &nome)
{
    return carregaRaizDeBytes<TXMLTNfeProc>(bytes, nome, "nfeProc", ModoLeitura::SemAlterar);
}

} // namespace nfe
