#pragma once

#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

namespace shell {

enum class ResultadoTrocaEmpresa
{
    Mesma,    // the branch already current: nothing happens
    Recusada, // child windows are open: the warning, nothing changes
    Trocada
};

struct TrocaFilial
{
    ResultadoTrocaEmpresa resultado = ResultadoTrocaEmpresa::Mesma;
    Recusa recusa; // Recusada: the warning the main window shows
    Sessao sessao; // the session afterwards (as given unless Trocada)
};

// The branch switch of the pop-up item `legenda` (CodEmpresa + " -  " + NomeEmpresa, possibly with
// "&" marks): its first two characters are the branch. Sets CodEmpresaAtual, NomeFilialAtual and
// UFFilialAtual from `filiais`; the user, the movement date and the access levels stay.
TrocaFilial PTrocaEmpresa(const QString &legenda, int janelasAbertas, const db::Resultado &filiais,
                          Sessao sessao);

} // namespace shell
