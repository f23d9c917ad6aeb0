#pragma once
// An imported NF-e item's taxes as the purchase entry's item fields take them, from the item's ICMS group.
#include "purchases/importanfe/ImportaNFe.h"
#include "shell/texto/Decimal.h"

#include <QString>

namespace compras {

struct ImpostosItemNFe
{
    Decimal aliqIpi, aliqIcm, baseSt, baseIcm, valorSt, lucroSt;
    QString ct;                // origin and CST (or CSOSN)
    bool consValorItem = true; // indTot "1"
};

// Item `i`: the IPI rate; the ICMS rate of the first group that has one; the base of the first group that
// has one (30's ST base; 40, 41 and 50 none; 20, 51, 70 and 90 with their reduction); the ST value of the
// first group with one and its margin over quantity × price (not with `stRateado`, PARAFAT.TIPOCONTROLESUBST
// "2", where the header's ST is apportioned); then the ICMS base as a percentage: 100 less the reduction,
// when the item has an ICMS rate or the header has ST (`icmSubstitNota` > 0), else 0. `quantidade` and
// `preco` are the item's as the mapping wrote them. A margin over a zero quantity or price is refused
// (ErroNegocio), as any amount that is not a number.
ImpostosItemNFe FImpostosItemNFe(TClassNFeImportaXML &leitor, int i, const Decimal &quantidade,
                                 const Decimal &preco, const Decimal &icmSubstitNota, bool stRateado);

} // namespace compras
