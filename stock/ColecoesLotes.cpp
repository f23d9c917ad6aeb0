#include "stock/ColecoesLotes.h"

namespace estoque {

TLotes *TColLotes::FRetornaLote(int indice) const
{
    if (indice < 0 || indice >= m_lotes.quantidade())
        return nullptr;
    return m_lotes.item(indice);
}

int TColProdsLotes::FLocalizaProduto(const QString &codProd) const
{
    for (int i = 0; i < m_produtos.quantidade(); ++i)
        if (m_produtos.item(i)->FRetornaCodProd() == codProd)
            return i;
    return -1;
}

} // namespace estoque
