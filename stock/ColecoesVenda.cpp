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

void TColSerial::PAtribuiSerie(int, TSeries *) {}

QString FTextoSeries(const TColSerial &series)
{
    QString texto;
    for (int i = 0; i < series.FQuantidade(); ++i)
        texto += series.FRetornaSerie(i)->FRetornaNumSerie() + QLatin1Char(';');
    return texto;
}

std::unique_ptr<TColSerial> FSeriesDoTexto(const QString &texto)
{
    auto series = std::make_unique<TColSerial>();
    qsizetype inicio = 0;
    for (qsizetype fim = texto.indexOf(QLatin1Char(';')); fim >= 0;
         inicio = fim + 1, fim = texto.indexOf(QLatin1Char(';'), inicio)) {
        auto serie = std::make_unique<TSeries>();
        serie->PAtribuiNumSerie(texto.mid(inicio, fim - inicio));
        series->PAdiciona(std::move(serie));
    }
    return series;
}

int TColecaoKit::FIndiceKit(const QString &codKit) const
{
    return indicePorCodigo(*this, codKit, [](const TKit &k) { return k.FRetornaCodKit(); });
}

void TColecaoKit::PRemoveKit(const QString &codKit)
{
    const int i = FIndiceKit(codKit);
    if (i >= 0)
        extrai(i);
}

int TListaReceituarios::FIndiceProduto(const QString &codProd) const
{
    return indicePorCodigo(*this, codProd, [](const TProdutoReceituario &p) { return p.FRetornaCodProd(); });
}

void TListaReceituarios::PRemoveProduto(const QString &codProd)
{
    const int i = FIndiceProduto(codProd);
    if (i >= 0)
        extrai(i);
}

} // namespace estoque
