#include "billing/digitacao/ui/SenhaAutorizEntrada.h"

#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/regras/EstoqueEntrada.h"
#include "security/ui/SenhaLib.h"
#include "shell/nucleo/Mensagens.h"

namespace faturamento {

std::optional<QString> digitaSenhaAutorizEntrada(QWidget *pai, db::Conexao &conexao)
{
    seguranca::TFSenhaLib dialogo(pai);
    dialogo.setWindowTitle(QStringLiteral("Informe a Senha de Liberação"));
    // Wide enough for the caption beside the frame's buttons: the prompt alone is narrower.
    dialogo.setMinimumWidth(dialogo.fontMetrics().horizontalAdvance(dialogo.windowTitle()) + 140);
    // Asked until the text is the release password or the prompt is cancelled.
    for (;;) {
        const std::optional<QString> texto = dialogo.FDigitaSenha();
        if (!texto || FSenhaAutorizEntrada(conexao, *texto))
            return texto;
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              kMsgSenhaLiberacaoIncorreta);
    }
}

} // namespace faturamento
