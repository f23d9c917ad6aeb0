#include "stock/ColecoesVenda.h"

namespace estoque {

namespace {

// The first item whose code, read through its own getter, equals the text exactly.
template <typename Lista, typename Codigo>
int indicePorCodigo(const Lista &lista, const QString &codigo, Codigo codigoDoItem)
{
    const int n = lista.quantidade();
    for (int i = 0; i < n; ++i)
        if (codigoDoItem(*lista.item(i)) == codigo)
            return i;
    return -1;
}

} // namespace

QString FTextoSeries(const TColSerial &series)
{
    QString texto;
    for (int i = 0; i < series.FQuantidade(); ++i)
        texto += series.FRetornaSerie(i)->FRetornaNumSerie() + QLatin1Char(';');
    return texto;
}

int TColecaoKit::FIndiceKit(const QString &codKit) const
{
    return indicePorCodigo(*this, codKit, [](const TKit &k) { return k.FRetornaCodKit(); });
}

} // namespace estoque
