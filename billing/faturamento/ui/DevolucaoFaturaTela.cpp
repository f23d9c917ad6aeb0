#include "DevolucaoFaturaTela.h"

#include "security/ui/SenhaAlcada.h"
#include "shell/nucleo/Mensagens.h"

namespace faturamento {

std::optional<RespostasDevolucao> FPerguntaDevolucao(db::Conexao &conexao, const EntradaDevolucao &entrada,
                                                     QWidget *parent)
{
    const QString titulo = QStringLiteral("Confirmação");
    if (const shell::Recusa credito = FConfirmaCreditoDevolucao(conexao, entrada, false);
        credito.recusada() && !shell::confirma(titulo, credito.texto))
        return std::nullopt;
    const PerguntasDevolucao perguntas = FPerguntasDevolucao(conexao, entrada);
    RespostasDevolucao respostas;
    if (!perguntas.abatimento.isEmpty())
        respostas.abater = shell::confirma(titulo, perguntas.abatimento);
    if (!perguntas.creditoAlternativo.isEmpty())
        respostas.gerarCredito = shell::confirma(titulo, perguntas.creditoAlternativo);
    if (!perguntas.alcada.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), perguntas.alcada);
        seguranca::TFSenhaAlcada alcada(conexao, parent);
        alcada.exec();
        if (!alcada.Autorizado) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                                  kMsgBotaoCancelarSelecionado);
            return std::nullopt;
        }
        respostas.alcadaAutorizada = true;
    }
    return respostas;
}

} // namespace faturamento
