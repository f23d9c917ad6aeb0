#include "billing/digitacao/ui/SenhaAutorizEntrada.h"

#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/regras/EstoqueEntrada.h"
#include "security/ui/SenhaLib.h"
#include "shell/nucleo/Mensagens.h"

namespace faturamento {

std::function<bool()> senhaAutorizEntrada(QWidget *pai, db::Conexao &conexao)
{
    return [pai, &conexao] {
        seguranca::TFSenhaLib dialogo(pai);
        dialogo.setWindowTitle(QStringLiteral("Informe a Senha de Liberação"));
        // Asked until the text is the release password or the prompt is cancelled.
        for (;;) {
            const std::optional<QString> texto = dialogo.FDigitaSenha();
            if (!texto)
                return false;
            if (FSenhaAutorizEntrada(conexao, *texto))
                return true;
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                                  kMsgSenhaLiberacaoIncorreta);
        }
    };
}

} // namespace faturamento
