#include "billing/digitacao/LiberacaoEntrada.h"

#include "billing/regras/EstoqueEntrada.h"
#include "security/SenhaLiberacao.h"

namespace faturamento {

bool FSenhaAutorizEntrada(db::Conexao &conexao, const std::function<std::optional<QString>()> &pergunta,
                          const std::function<void(const QString &)> &informa)
{
    return FSenhaAutoriz(
        pergunta, [&](const QString &senha) { return seguranca::FConfereSenhaLiberacao(conexao, senha); },
        informa);
}

} // namespace faturamento
