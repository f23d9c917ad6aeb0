#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <optional>

// The release (or block) of a client: CLIENTE.CLIBLOQUEADO with the references, the releasing
// user and date in COMPCLIE, the audit row "Liberacao" and the integration rows, in one
// transaction.
namespace clientes {

struct ClienteLiberacao
{
    QString codCliente, nome;
    bool bloqueado = false;
    QString refBancarias, refComerciais;
};

// The client of a typed code (zero-filled to 8) with its block and its references; nullopt for a
// blank or unknown code.
std::optional<ClienteLiberacao> FLeClienteLiberacao(db::Conexao &conexao, const QString &codigo);

// Writes the release. A blank or unknown client is refused with ErroNegocio "Cliente não
// cadastrado !"; any failure rolls everything back and is thrown as ErroNegocio "Ocorreu um erro
// durante a liberação do cliente:\r" + the cause. DATA_LIB is the movement date.
void PGravaLiberacao(db::Conexao &conexao, const shell::Sessao &sessao, const ClienteLiberacao &liberacao);

} // namespace clientes
