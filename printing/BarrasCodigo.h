#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace impressao {

// The bars of a bar code as Zint lays them out: (start, width) of each bar in modules and the total
// of modules, for drawing at any resolution. Empty when the data cannot be encoded.
struct BarrasCodigo
{
    QList<QPair<int, int>> barras;
    int modulos = 0;
};

// simbologia: a Zint symbology (BARCODE_CODE128, BARCODE_C25INTER, ...).
BarrasCodigo FBarrasCodigo(int simbologia, const QByteArray &dados);

} // namespace impressao
