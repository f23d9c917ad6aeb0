#include "Mudancas.h"

#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/Globais.h"

namespace posto {

void registraMudancaPosto(db::Conexao &conexao, const ChavesMudanca &chaves, const QString &acao,
                          const std::vector<shell::CampoIntegracao> &campos, const QString &origem)
{
    if (shell::globais().UsarIntegracao)
        shell::PGravaMvInteg(conexao, chaves.tabelaInteg, chaves.chaveInteg, acao, campos, origem);
    if (shell::FUsarLog(conexao))
        shell::PGravaMovLog(conexao, chaves.tabelaLog, chaves.chaveLog, acao);
}

} // namespace posto
