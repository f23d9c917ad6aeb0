#include "LiberacaoEntrada.h"

#include "purchases/entrada/ChecagensCabecalho.h"
#include "security/ui/SenhaAlcada.h"

#include <QLineEdit>

namespace compras {

bool FSenhaAlteraNf(QWidget *dono, db::Conexao &conexao, const EntradaProdutos &e)
{
    if (!FSolicitaSenhaAlteraNf(conexao))
        return true;
    seguranca::TFSenhaLiberacao d(conexao, dono);
    d.SomenteGerentes = true;
    d.exec();
    if (!d.Autorizado)
        return false;
    PRegistraLiberacaoAlteraNf(conexao, e.sessao(), d.EdUsuario->text(), e);
    return true;
}

} // namespace compras
