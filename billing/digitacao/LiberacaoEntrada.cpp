#include "billing/digitacao/LiberacaoEntrada.h"

#include "security/SenhaLiberacao.h"

namespace faturamento {

bool FSenhaAutorizEntrada(db::Conexao &conexao, const QString &senha)
{
    return seguranca::FConfereSenhaLiberacao(conexao, senha);
}

} // namespace faturamento
