#pragma once

#include <functional>

// The windows the purchase entry opens that other parts of the program build: the listing of entries
// ("Listagem de Notas", F6 and "&Lista") and the transfer invoices to receive ("&Transferência (n)").
// Each is installed once at start by the area that builds it; until then the form says it is missing.
namespace compras {

class TFEntProd;

using AbreListagemNotas = std::function<void(TFEntProd &)>;
void instalaListagemNotas(AbreListagemNotas abre);
using RecebeTransferencias = std::function<void(TFEntProd &)>;
void instalaRecebimentoTransferencias(RecebeTransferencias recebe);
// The import of a supplier's NF-e ("NF-e" beside the invoice number).
using ImportaNFe = std::function<void(TFEntProd &)>;
void instalaImportacaoNFe(ImportaNFe importa);

// What the form runs: the installed window, or the warning that it is not installed.
void PAbreListagemNotas(TFEntProd &form);
void PRecebeTransferencias(TFEntProd &form);
void PImportaNFe(TFEntProd &form);
// The caption of "&Transferência (n)" with the invoices waiting for the branch now (in the model: the
// caller applies it).
void PContaTransferencias(TFEntProd &form);
// FPermiteTransferencia: "&Transferência (n)" enabled in Inclusão only, for an operation that receives
// transfers while invoices wait (the count refreshed on the way).
void PHabilitaTransferencia(TFEntProd &form);

} // namespace compras
