#include "LiberaSaltoNF.h"

#include "security/ui/SenhaLParam.h"
#include "shell/nucleo/Mensagens.h"

namespace faturamento {

bool FLiberaSaltoNumeracao(db::Conexao &conexao, QWidget *parent)
{
    seguranca::TFSenhaLParam dialogo(conexao, parent);
    return dialogo.FLiberaParametro(QStringLiteral("FFatura"), false);
}

bool FPedeLiberacaoSaltoNF(db::Conexao &conexao, const ContextoNumeracaoNF &contexto, const QString &serie,
                           QWidget *parent)
{
    const QString numero = FNumeroNF(FPrevisaoNumeroNF(conexao, contexto));
    if (!FHaSaltoNumeracaoNF(conexao, contexto, numero, serie))
        return false;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgSaltoNumeracaoGerente);
    return FLiberaSaltoNumeracao(conexao, parent);
}

} // namespace faturamento
