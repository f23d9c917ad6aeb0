#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <optional>

// The projects (PROJETOC) an order or a purchase entry names: one rule for every area that checks one.
namespace faturamento {

struct ProjetoCadastrado
{
    QString nome;
    QString codCliente;
    bool concluido = false; // DATACONCLUSAO filled
};
// The branch's project of that code; none when the branch has no such project (another branch's is none).
std::optional<ProjetoCadastrado> FProjetoDaFilial(db::Conexao &conexao, const QString &codEmpresa,
                                                  qint64 codProj);

} // namespace faturamento
