#pragma once

#include "shell/cadastro/Cadastro.h"

#include <QStringList>

#include <vector>

// The tax situation codes invoice items carry, each with its DAPI ICMS types and whether the
// untaxed part counts as exempt or as other, and the CFOPs allowed for each code.
namespace produtos {

const shell::DescricaoCadastro &descricaoCst();

struct CfopPermitido
{
    QString cfop, descricao;
};

// The CFOPs allowed for `cst` that the CFOP table holds, by CFOP.
std::vector<CfopPermitido> FCfopsDoCst(db::Conexao &conexao, const QString &cst);
// The CFOP typed, zero-filled to 4 into `cfop`: the refusal when blank or not registered, empty when
// it may be added.
QString FLocalizaCfop(db::Conexao &conexao, const QString &texto, QString &cfop);
// The description of a registered CFOP; empty when none.
QString FDescricaoCfop(db::Conexao &conexao, const QString &cfop);
// The code's list emptied (the code deleted), in the caller's transaction.
void PExcluiCfopsDoCst(db::Conexao &conexao, const QString &cst);
// The code's list replaced by `cfops`, in the caller's transaction.
void PGravaCfopsDoCst(db::Conexao &conexao, const QString &cst, const QStringList &cfops);

// The deletion question of a code, worded from what the form shows.
QString FPerguntaExclusaoCst(const QString &codigo, const QString &entrada, const QString &saida,
                             const QString &parte);

} // namespace produtos
