#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <functional>
#include <optional>

// The project of an entry (CodProj). The projects are the order entry's (PROJETOC); their reader is
// installed once at start, and until it is the check refuses a project instead of taking it unchecked.
namespace compras {

struct ProjetoEntrada
{
    QString nome;
    bool concluido = false;
};
using LeProjeto =
    std::function<std::optional<ProjetoEntrada>(db::Conexao &, const QString &codEmpresa, qint64 codProj)>;
void instalaLeituraProjeto(LeProjeto le);

// With PARAFAT.USACONTROLEPROJETOS "S", an enabled project above 0 must be the branch's
// ("Não existe o número de projeto informado.", emptied) and not concluded ("O projeto informado já foi
// concluido.", kept); accepted, the field's hint names it.
shell::Recusa CodProjExit2(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
