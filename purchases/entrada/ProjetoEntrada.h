#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <memory>
#include <optional>

// The project of an entry (CodProj). The projects are the order entry's (PROJETOC); their reader is
// installed once at start, and until it is the check refuses a project instead of taking it unchecked.
namespace compras {

struct ProjetoEntrada
{
    QString nome;
    bool concluido = false;
};
// The reader of the branch's project of a code: none when the branch has no such project.
class LeituraProjeto
{
public:
    virtual ~LeituraProjeto() = default;
    virtual std::optional<ProjetoEntrada> FProjeto(db::Conexao &conexao, const QString &codEmpresa,
                                                   qint64 codProj) const = 0;
};
// Kept for the program's life; null uninstalls.
void instalaLeituraProjeto(std::unique_ptr<LeituraProjeto> le);
// The installed reader; null until one is.
const LeituraProjeto *leituraProjeto();

// With PARAFAT.USACONTROLEPROJETOS "S", an enabled project above 0 must be the branch's
// ("Não existe o número de projeto informado.", emptied) and not concluded ("O projeto informado já foi
// concluido.", kept); accepted, the field's hint names it.
shell::Recusa CodProjExit2(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
