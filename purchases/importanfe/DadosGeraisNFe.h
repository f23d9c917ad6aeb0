#pragma once
// The checks of "Dados Gerais" of an imported NF-e: the freight bill, the ST outside the invoice, the
// charges, the discount, the cash account and the cost centre.
#include "purchases/importanfe/ModeloMapeamento.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>

namespace compras {

// At "&OK" of the dialog, the first failure refused with its field: amounts not negative; charges and
// discount within the invoice's total; a freight bill number needs its carrier; the bill's ICMS base within
// its freight and its rate up to 100 (the ICMS then computed to 2 decimals); a FOB bill needs its freight and
// a due date not before the invoice's emission; the tax situation "1", "2" or "3" when a freight is given;
// the type "C" or "F". `emissao` is the invoice's emission (invalid: not checked).
shell::Recusa FValidaDadosGerais(DadosGeraisNFe &d, const Decimal &totalNf, const QDate &emissao);

// FValidaTransportadora: a blank code passes; else padded to 4 and registered ("Transportadora não
// encontrada!"), its name and (when it has one) plate filled, its state registered, its CNPJ or CPF and its
// state registration valid; each refusal clears the code and the name.
shell::Recusa FValidaTransportadoraNFe(db::Conexao &conexao, DadosGeraisNFe &d);
// FValidaPlaca: blank, or three letters and four digits (the old plate) or the Mercosul pattern (three
// letters, a digit, a letter, two digits); else "Placa do veículo inválida!", cleared.
shell::Recusa FValidaPlaca(DadosGeraisNFe &d);
// FValidaCentroCusto: blank refused while `obrigatorio` (PARAPAG.INFCENTROCUSTO "S"); a numeric code padded
// to 7; registered in CENTROCUSTO ("Centro de custo não cadastrado!", cleared).
shell::Recusa FValidaCentroCusto(db::Conexao &conexao, DadosGeraisNFe &d, bool obrigatorio);

// PARAPAG.INFCENTROCUSTO "S": the import asks for a cost centre.
bool FCentroCustoObrigatorio(db::Conexao &conexao);

// PAtualizaTransportadora, in the caller's unit: the file's carrier (by its CNPJ, else its CPF) registered or
// completed; with no carrier chosen yet, it becomes the freight bill's carrier with its name and plate.
void PAtualizaTransportadora(db::Conexao &conexao, TClassNFeImportaXML &leitor, DadosGeraisNFe &d);

} // namespace compras
