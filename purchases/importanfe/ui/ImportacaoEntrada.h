#pragma once

#include "purchases/importanfe/ImportaNFe.h"

#include <QString>

#include <memory>

namespace compras {

class TFEntProd;

// "NF-e" of the purchase entry: the file chosen and checked (the branch's layouts and schemas, the recipient,
// protocol and signature), a second import of the same supplier's invoice refused, the items mapped in
// "Consulta Produtos Importados NF-e", whose "&OK" registers the supplier, links, carrier and the imported
// file in one unit of work and hands the header over to the entry; then the entry's header check.
void PImportaNFeEntrada(TFEntProd &form, const QString &arquivo);
// The same with the file picked in "Arquivo XML para importação.".
void btPesqNfeClick(TFEntProd &form);
// Installs btPesqNfeClick as the entry's import.
void instalaImportacaoNFeEntrada();

// The reader of the file's layout once the base reader validated it: 1.10 or 2.00; none for another.
std::unique_ptr<TClassNFeImportaXML> FLeitorDoLayout(int versaoLayout, const QString &arquivo);

} // namespace compras
