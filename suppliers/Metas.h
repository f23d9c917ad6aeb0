#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Sales goals (numbered ceilings shared by all sellers) and each seller's goal commissions:
// a default plan and plans of one month, each a percentage per goal.
namespace fornecedores {

struct Meta
{
    int codigo = 0;
    Decimal valorMax;
};
std::vector<Meta> FListaMetas(db::Conexao &conexao); // by code
std::optional<Meta> FLocalizaMeta(db::Conexao &conexao, int codigo);
int FProximaMeta(db::Conexao &conexao); // the highest plus one, 1 on an empty table
// Why a goal's value is refused on Ok; empty when accepted.
QString FValidaMeta(db::Conexao &conexao, int codigo, const Decimal &valorMax);
// One transaction each; a database failure is rolled back and thrown as ErroNegocio
// "Ocorreu um erro durante o cadastro da meta:\r" (or "a exclusão:\r") + the cause.
void PGravaMeta(db::Conexao &conexao, const QString &modo, int codigo, const Decimal &valorMax);
void PExcluiMeta(db::Conexao &conexao, int codigo);

// One goal of a plan.
struct MetaComissao
{
    int codMeta = 0;
    Decimal valorMax; // the goal's ceiling, the list's order
    Decimal comissao;
};

struct PlanoComissao
{
    int codigo = 0; // 0: not saved yet
    QDate validade; // first day of the month; null for the default plan
    bool padrao = false;
    std::vector<MetaComissao> metas; // by ceiling
};

// The month typed as "mm/yyyy" (a blank year is the current one) as its first day; null when it
// is no month.
QDate FMesValidade(const QString &texto, const QDate &hoje = QDate::currentDate());

std::vector<PlanoComissao> FPlanosVendedor(db::Conexao &conexao, const QString &codVendedor); // by month
// The seller's plan of the month, or (null month) the default plan.
std::optional<PlanoComissao> FLocalizaPlano(db::Conexao &conexao, const QString &codVendedor,
                                            const QDate &mes);
std::optional<PlanoComissao> FCarregaPlano(db::Conexao &conexao, const QString &codVendedor, int codigo);

// A goal added to the plan's list: refused with its message (goal missing, percentage below 0 or
// above 100, goal already listed), else put in its place by ceiling. The percentage is rounded
// to two decimals first.
QString PAdicionaMetaPlano(db::Conexao &conexao, PlanoComissao &plano, int codMeta, const Decimal &comissao);

// The checks of Ok in order (month and default box, the month or default already taken, a plan
// with no goal); empty when it may be saved.
QString FValidaPlano(db::Conexao &conexao, const QString &codVendedor, const QString &modo,
                     const PlanoComissao &plano);
// Saves in one transaction: an inclusion numbers the plan as the seller's highest plus one; an
// alteration rewrites the plan's goals to the list (this seller's plan only). Failures are
// rolled back and thrown as ErroNegocio "Ocorreu um erro durante a gravação da comissão:\r" +
// the cause. Returns the plan's number.
int PGravaPlano(db::Conexao &conexao, const QString &codVendedor, const QString &modo,
                const PlanoComissao &plano);
void PExcluiPlano(db::Conexao &conexao, const QString &codVendedor, int codigo);

} // namespace fornecedores
