#pragma once

namespace db {
class Conexao;
}

namespace dbupdate {

// What a database the program creates starts with besides its schema: the document types the
// invoicing titles its receivables by (PARAFAT.TipoDoctoNf "NF", TipoDoctoPed "PD", PARANF.TipoDoctoNfS
// "NS") and their TIPODOC rows, a zero cash balance for each branch (SALDOST) from today and its invoice
// numbering (NUMERNF) from 0. Run once, on the new file only: no step can tell a new database from an older
// one whose blank settings are its own (the invoicing names a blank one before writing). Fills only what is
// blank or missing, in one transaction.
void PValoresBancoNovo(db::Conexao &conexao);

} // namespace dbupdate
