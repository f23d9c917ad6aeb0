#include "TravaLinhas.h"

#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"

namespace posto {

void PTravaLinhas(db::Conexao &conexao, const QString &sql, const QString &mensagem)
{
    try {
        conexao.consultar(sql);
    } catch (const db::ErroDeadlock &e) {
        if (e.esperaEsgotada())
            throw shell::ErroNegocio(mensagem);
        throw;
    }
}

} // namespace posto
