#include "GravacaoTela.h"

#include "EntProd.h"
#include "PaginaItens.h"
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/ui/MostraRecusa.h"

namespace compras {

using shell::ModoTela;

std::function<bool(QWidget *pai, db::Conexao &conexao)> &dialogoLiberacaoAlteracao()
{
    static std::function<bool(QWidget *, db::Conexao &)> f = [](QWidget *pai, db::Conexao &conexao) {
        seguranca::TFSenhaLiberacao senha(conexao, pai);
        senha.exec();
        return senha.Autorizado;
    };
    return f;
}

bool FSenhaAlteracaoNF(QWidget *pai, db::Conexao &conexao)
{
    if (!FPedeSenhaAlteracaoNF(conexao))
        return true;
    return dialogoLiberacaoAlteracao()(pai, conexao);
}

void instalaGravacaoEntrada()
{
    TFEntProd::gravaCabecalho() = [](TFEntProd &form) -> shell::Recusa {
        db::Conexao &cx = *form.CnCorvane();
        EntradaProdutos &e = form.entrada();
        RespostasGravacao r;
        if (e.modoCab == ModoTela::Alteracao || e.modoCab == ModoTela::Exclusao) {
            r.alteracaoLiberada = FSenhaAlteracaoNF(&form, cx);
            if (!r.alteracaoLiberada)
                return {}; // a refused release writes nothing and says nothing more
        }
        return shell::respondendo(r.respostas, [&] { return FGravaCabecalhoEntrada(cx, e, r); });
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
            r.alteracaoLiberada = FSenhaAlteracaoNF(&form, cx);
            if (!r.alteracaoLiberada)
                return {};
        }
        return shell::respondendo(r.respostas, [&] { return BtOkItensClick(cx, e, c, r); });
    };
}

} // namespace compras
