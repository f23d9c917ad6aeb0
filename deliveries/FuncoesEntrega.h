#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <utility>
#include <vector>

// What other areas call around a document's delivery plan: release, cancellation, deletion, invoice links.
// The writers run on the caller's connection, inside its transaction when one is open.
namespace entregas {

// The header id of a document's plan in a branch; 0 without plan.
std::int64_t FIdEntregaC(db::Conexao &conexao, const QString &documento, const QString &tipo,
                         const QString &codEmpresa);
// Header date (the session's movement date) and first item statuses by delivery type; throws
// shell::ErroNegocio
// ("Erro ao liberar a entrega!\r" + the reason).
void PLiberaEntrega(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                    const QString &documento, const QString &tipo);
// Some item of the header is in delivery (status set and none of 01, 02, 10, 11, 12, 13).
bool FItensEmEntrega(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codEmpresa);
// Clears release, statuses and delivery dates; 1. Throws shell::ErroNegocio on a database error.
int FLimpaStatusEntrega(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codEmpresa);
// 0 when an item is in delivery (nothing changed); otherwise clears the release and gives 1.
int FCancelaEntrega(db::Conexao &conexao, const QString &documento, const QString &tipo,
                    const QString &codEmpresa);
// True when the invoice ("CE" order rows of NFEPEDI) has no delivery item outside the statuses 03 and 05.
bool FNFSemItensEntrega(db::Conexao &conexao, const QString &numNf, const QString &codEmpresa);
// Clears the invoice number of the items that invoice invoiced; throws shell::ErroNegocio.
void PLimpaNFEntrega(db::Conexao &conexao, const QString &numNf, const QString &codEmpresa);
// Deletes the items, then the header, in one transaction (the caller's when open); the first failure
// ends it, refused with its text for the form to show (an error box titled "Erro").
shell::Recusa FExcluiEntregaId(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codEmpresa);
// Refused with "Existem itens entregues neste documento." when items are in delivery; accepted when
// deleted or without plan.
shell::Recusa FExcluiEntrega(db::Conexao &conexao, const QString &documento, const QString &tipo,
                             const QString &codEmpresa);

} // namespace entregas
