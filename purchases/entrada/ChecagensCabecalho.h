#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

// The header checks that read what is stored beside the fields: the entry already saved, the cash
// period, the ST outside the invoice, the batches and serials a deletion would undo, the freight
// bill's CFOP, tax situation, number and instalments, the release of an altered entry. Each answers a
// refusal naming the field to focus (empty: accepted); the header check before saving runs them.
namespace compras {

// Whether the branch's invoice of that supplier was returned: its header names a return invoice
// (NUMNFSAIDA), or a billed return order of the branch names the invoice for this supplier's client.
bool FNotaDevolvida(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                    const QString &numeroNf);

// The stored header of branch, supplier and number: in Inclusão one already there is refused ("Cabeçalho
// já cadastrado.", the number cleared); in Alteração a returned entry and one whose payables are partly
// or wholly paid are refused.
shell::Recusa FConfereCabecalhoGravado(db::Conexao &conexao, EntradaProdutos &e);

// A return operation (DEVVENDA or DEVCONSIG "S") needs its origin document while the field is enabled.
shell::Recusa FValidaDocumentoOrigem(EntradaProdutos &e);

// With a cash account and an operation that feeds the cash book (INTCXA beginning with 2 or 3), the entry
// date inside the branch's cash period (PERICXA, both ends inclusive).
shell::Recusa FValidaPeriodoCaixa(db::Conexao &conexao, EntradaProdutos &e);

// Alteração with the ST apportioned over the items (PARAFAT.TIPOCONTROLESUBST "2"): a header ST refused
// while some item carries ST outside the invoice.
shell::Recusa FValidaSTCabecalho(db::Conexao &conexao, EntradaProdutos &e);

// Exclusão with PARAFAT.CONTROLESERIE "S": refused while a serial of the entry moved on or was switched off.
shell::Recusa FPodeExcluirSeriesNF(db::Conexao &conexao, EntradaProdutos &e);
// Exclusão: refused while batches the entry brought in were consumed, listing their products.
shell::Recusa FValidaLotesBaixados(db::Conexao &conexao, EntradaProdutos &e);

// The freight bill: the total of the invoices it covers and its freight not negative; the freight keyed
// with FOB instalments must be their total (else cleared to 0).
shell::Recusa TotalNfConhecExit2(EntradaProdutos &e);
shell::Recusa FreteConhecExit2(EntradaProdutos &e);
// The tax situation: "2" (Isento) or "3" (Outras), while enabled.
shell::Recusa SitFreteConhecExit2(EntradaProdutos &e);
// The freight bill's CFOP: with a bill number, filled, beginning with 1, 2 or 3 and registered.
shell::Recusa NOPConhExit2(db::Conexao &conexao, EntradaProdutos &e);
// The other invoices of the branch already entered with this freight bill, as a warning.
shell::Recusa NumeroConhecExit2(db::Conexao &conexao, EntradaProdutos &e);

// FOB freight: the carrier's supplier needs a ledger account ("É necessária uma conta contábil associada ao
// fornecedor da transportadora.").
shell::Recusa FValidaContaTransportadora(db::Conexao &conexao, EntradaProdutos &e);

// Whether every item of the order whose product has grades was keyed with its grade (none left at "0000").
bool FOCGradeFinalizada(db::Conexao &conexao, const QString &numeroOc);
// Whether the order has, for the branch, items of products that control serial numbers.
bool FOCTemProdutoSerie(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa);

// Whether altering or deleting an entry asks a manager's release (PARAFAT.SOLICITASENHAALTERANF "S").
bool FSolicitaSenhaAlteraNf(db::Conexao &conexao);
// The release given: a MOVLOG row of the entry names the manager, in the caller's transaction or alone.
void PRegistraLiberacaoAlteraNf(db::Conexao &conexao, const shell::Sessao &sessao, const QString &usuario,
                                const EntradaProdutos &e);

} // namespace compras
