#pragma once
// The entry written from an imported NF-e whose mapping wrote our codes, values and quantities back into the
// reader: the header marked as imported and every item with its taxes, in the caller's unit of work.
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "purchases/importanfe/ImportaNFe.h"

#include <QString>

namespace compras {

// The layout of the reader's file as NFENTRC.VERSAOIMP keeps it: "v110" or "v200".
QString FVersaoImportacao(int versaoLayout);

// FImportaNFe: refused with FMensagemNfeJaImportada when the branch has the supplier's invoice already
// (checked inside the unit, so of two workstations importing it at once one enters it); then the header on
// screen and the file's items saved as one entry (the whole-entry save), then the header marked NFEIMP "1"
// with `versao`. Each item takes our product (it must exist), its quantity and price as the mapping left
// them, the taxes of its ICMS group, the mapped fiscal type ("2" without one), "Considera Preço na NF" by
// indTot and the product's grade in the branch ("0000" without one). A product the import cannot take (one
// not registered, one with serial control, whose serials are keyed in the item page) refuses the whole
// import. Refusals throw ErroNegocio "Não foi possível importar a NF-e. \rMotivo: ", so that the caller's
// unit rolls back everything it wrote.
// A sister branch's transfer brings its serials along (`seriesCopiadas`): its serial products are taken.
void FImportaNFe(db::Conexao &conexao, EntradaProdutos &e, TClassNFeImportaXML &leitor, const QString &versao,
                 const PortasGravacao &portas = portasGravacao(), bool seriesCopiadas = false);

} // namespace compras
