#include "nfe/ligacao/NFe110.h"

namespace nfe::v110 {

std::shared_ptr<TXMLTNfeProc> LoadnfeProc(const QString &arquivo)
{
    return carregaRaiz<TXMLTNfeProc>(arquivo, "nfeProc", ModoLeitura::SemAlterar);
}

std::shared_ptr<TXMLTNfeProc> LoadnfeProcDeBytes(const QByteArray &bytes, const QString &nome)
{
    return carregaRaizDeBytes<TXMLTNfeProc>(bytes, nome, "nfeProc", ModoLeitura::SemAlterar);
}

} // namespace nfe::v110
