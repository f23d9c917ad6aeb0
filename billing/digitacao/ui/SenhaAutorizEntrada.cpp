#include "billing/digitacao/ui/SenhaAutorizEntrada.h"

#include "billing/digitacao/LiberacaoEntrada.h"
#include "security/ui/SenhaLib.h"
#include "shell/nucleo/Mensagens.h"

namespace faturamento {

std::function<bool()> senhaAutorizEntrada(QWidget *pai, db::Conexao &conexao)
{
    return [pai, &conexao] {
        seguranca::TFSenhaLib dialogo(pai);
        dialogo.setWindowTitle(QStringLiteral("Informe a Senha de Liberação"));
        return FSenhaAutorizEntrada(
            conexao, [&] { return dialogo.FDigitaSenha(); },
            [](const QString &texto) {
                shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), texto);
            });
    };
}

} // namespace faturamento
