#include "GravacaoTela.h"

#include "EntProd.h"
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
        if (e.modoCab == ModoTela::Alteracao) {
            r.alteracaoLiberada = FSenhaAlteracaoNF(&form, cx);
            if (!r.alteracaoLiberada)
                return {}; // a refused release writes nothing and says nothing more
        }
        return shell::respondendo(r.respostas, [&] { return FGravaCabecalhoEntrada(cx, e, r); });
    };
}

} // namespace compras
