#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/Modos.h"
#include "shell/texto/Decimal.h"

// The registers a product's grades and sale units are built from: common grades, the two-part
// sub-grades of composite grades, and the alternative sale units with their conversion.
namespace produtos {

// The system's standard grade: every product without grades keeps its data under it.
inline constexpr const char *GradePadrao = "0000";

const shell::DescricaoCadastro &descricaoGrades();
const shell::DescricaoCadastro &descricaoSubgrades();
const shell::DescricaoCadastro &descricaoUnidades();

// Why a typed grade code is refused by the key check in mode `modo` ("I", "A", "E", "C"), given
// whether the (padded) code is registered: the standard grade is never created, altered, deleted
// or consulted here; empty when the base's own rules decide.
QString FRecusaCodigoGrade(const QString &codigo, shell::ModoTela modo, bool existe);

// The next sub-grade code: the largest plus one, zero-padded to two keeping the rightmost digits
// ("99" gives "00"); "01" without sub-grades; empty when the largest is not a number.
QString FProximoSubgrade(db::Conexao &conexao);

// Why the sub-grade may not be changed ("A") or deleted ("E"): a composite-grade product holds a
// grade whose first half (a first-division sub-grade) or second half (second division) is it;
// empty when none does or the sub-grade is not registered.
QString FMotivoSubgradeEmUso(db::Conexao &conexao, const QString &codigo, const QString &acao);

// A unit's row is found by all four columns (the table has no key of its own): the change writes
// `novo` over the row that still holds `antigo`, the deletion removes it. Refused with a message
// when no row matches any more (another workstation changed or deleted it meanwhile), so nothing
// is silently lost. Both write the integration row in the caller's transaction.
void PAlteraUnidade(db::Conexao &conexao, shell::Sessao sessao, const shell::RegistroCadastro &antigo,
                    const shell::RegistroCadastro &novo);
void PExcluiUnidade(db::Conexao &conexao, shell::Sessao sessao, const shell::RegistroCadastro &registro);

} // namespace produtos
