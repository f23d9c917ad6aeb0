#pragma once
// The checks of "Dados Gerais" of an imported NF-e: the freight bill, the ST outside the invoice, the
// charges, the discount, the cash account and the cost centre.
#include "purchases/importanfe/ModeloMapeamento.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>

namespace compras {

// At "&OK" of the dialog, the first failure refused with its field: amounts not negative; charges and
// discount within the invoice's total; a freight bill number needs its carrier; the bill's ICMS base within
// its freight and its rate up to 100 (the ICMS then computed to 2 decimals); a FOB bill needs its freight and
// a due date not before the invoice's emission; the tax situation "1", "2" or "3" when a freight is given;
// the type "C" or "F". `emissao` is the invoice's emission (invalid: not checked).
shell::Recusa FValidaDadosGerais(DadosGeraisNFe &d, const Decimal &totalNf, const QDate &emissao);

} // namespace compras
