#pragma once

#include "pdv/impressao/PortaDocumentoCredito.h"
#include "pdv/impressao/RotasImpressao.h"

#include <functional>
#include <memory>

// The print routes' hooks of the promissory notes and the layout booklet, over the screen's print
// dialogs.
namespace pdv {

PortaDocumentoCredito FPortaDasRotas(IDialogosImpressao &dialogos);

// What each printout asks for when it runs: the connection, the session and the screen's dialogs.
struct FontesDocumentosCredito
{
    std::function<db::Conexao &()> conexao;
    std::function<shell::Sessao()> sessao;
    std::function<std::unique_ptr<IDialogosImpressao>()> dialogos;
};
void PInstalaDocumentosCredito(ImpressoesPedido &impressoes, FontesDocumentosCredito fontes);
// The same over one connection, session and dialogs that outlive the hooks.
void PInstalaDocumentosCredito(ImpressoesPedido &impressoes, db::Conexao &conexao,
                               const shell::Sessao &sessao, IDialogosImpressao &dialogos);

} // namespace pdv
