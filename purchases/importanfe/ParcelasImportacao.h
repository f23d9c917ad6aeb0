#pragma once
// The loose instalments of an imported NF-e ("F12" of the mapping): what may open the dialog, and the
// instalments of an entry of the same invoice already in the database.
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/ListasEntrada.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <array>

namespace compras {

// The database lacks PARAPAG.PERMITEPARCELASPAGARDATASIGUAIS, which the dialog's checks read: refused with
// the request to bring it up to date.
shell::Recusa FRecusaBaseParcelas(db::Conexao &conexao);

// PCarregaParcelasNFEntrC: when the branch already has an entry of this supplier's invoice, its instalments
// (VLRPARC, VENCPARC, DOCTOFORNEC 01..12, up to the first not above 0) into `parcelas`, only while none is
// filled there: what the clerk has typed is never replaced. Answers how many were loaded.
int PCarregaParcelasNFEntrC(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                            const QString &numeroNf, std::array<ParcelaEntrada, 12> &parcelas);

// FValidaPrazo: a blank term passes; else zero-padded to 3 and found among `prazos` (its list), or refused
// with "Prazo não encontrado." and cleared.
shell::Recusa FValidaPrazo(QString &codPrazo, const std::vector<ItemListaEntrada> &prazos);

} // namespace compras
