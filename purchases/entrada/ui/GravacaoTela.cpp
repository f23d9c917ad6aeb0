#include "GravacaoTela.h"

#include "EntProd.h"
#include "LiberacaoEntrada.h"
#include "PaginaItens.h"
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/TotaisEntrada.h"
#include "shell/ui/MostraRecusa.h"

namespace compras {

using shell::ModoTela;

void instalaGravacaoEntrada()
{
    TFEntProd::gravaCabecalho() = [](TFEntProd &form) -> shell::Recusa {
        db::Conexao &cx = *form.CnCorvane();
        EntradaProdutos &e = form.entrada();
        RespostasGravacao r;
        // "&Ok" asked the complement and the manager's release (alteration and deletion) before calling.
        r.alteracaoLiberada = true;
        const shell::Recusa g =
            shell::respondendo(r.respostas, [&] { return FGravaCabecalhoEntrada(cx, e, r); });
        if (g.aceita())
            PImprimeDiferencas(cx, e);
        return g;
    };
    // The items page ran every field check before it calls the write.
    PaginaItens::gravaItem() = [](TFEntProd &form) -> shell::Recusa {
        db::Conexao &cx = *form.CnCorvane();
        EntradaProdutos &e = form.entrada();
        ConfirmacaoItem c;
        c.checaCampos = [] { return shell::Recusa{}; };
        c.fator = form.itens().fatorConversao;
        c.operacaoFator = form.itens().fatConvOperacao;
        RespostasGravacao r;
        if (e.modoItem == ModoTela::Alteracao || e.modoItem == ModoTela::Exclusao) {
            r.alteracaoLiberada = FSenhaAlteraNf(&form, cx, e);
            if (!r.alteracaoLiberada)
                return {};
        }
        const shell::Recusa g = shell::respondendo(r.respostas, [&] { return BtOkItensClick(cx, e, c, r); });
        PImprimeDiferencas(cx, e);
        return g;
    };
}

} // namespace compras
