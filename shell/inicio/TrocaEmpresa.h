#pragma once

#include "shell/db/Resultado.h"
#include "shell/nucleo/Globais.h"

#include <QString>

namespace shell {

enum class ResultadoTrocaEmpresa
{
    Mesma,    // the branch already current: nothing happens
    Recusada, // child windows are open: the warning, nothing changes
    Trocada
};

// The branch switch of the pop-up item `legenda` (CodEmpresa + " -  " + NomeEmpresa, possibly with
// "&" marks): its first two characters are the branch. Sets CodEmpresaAtual, NomeFilialAtual and
// UFFilialAtual from `filiais`; the user, the movement date and the access levels stay.
ResultadoTrocaEmpresa PTrocaEmpresa(const QString &legenda, int janelasAbertas, const db::Resultado &filiais,
                                    Globais &g);

} // namespace shell
