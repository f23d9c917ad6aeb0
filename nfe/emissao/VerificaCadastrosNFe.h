#pragma once

#include <QString>

namespace db {
class Conexao;
}

namespace nfe {

// What keeps the registers from making an NF-e: the recipient first (from the invoice's COMPLNF when
// numNf is given, else from CLIENTE and COMPCLIE: state, municipality of the state, country,
// delivery city, e-mail, the NF-e street and number), then the branch (city, number, CNAE). One line
// per reason, " - " + reason + ".", joined by "\r\n"; empty when all is in order.
void PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                           const QString &numNf, const QString &serie, QString &mensagem);

} // namespace nfe
