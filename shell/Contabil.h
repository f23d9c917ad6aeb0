#pragma once

#include "shell/Decimal.h"
#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Accounting helpers: account codes against the chart mask, entry numbers, balances and the
// stored cost and price formulas.
namespace shell {

// The characters "0"-"9" of the code, in order.
QString FSomenteDigitosConta(const QString &conta);
// The mask ("#" digit positions, "." level separators) filled with the code's digits; "#" where
// the digits run out. Empty mask: MascaraContas of the globals.
QString FFormataContaMascara(const QString &conta, const QString &mascara = {});
// Level of a formatted code: 1 without "."; each "." followed by a digit adds one, up to the
// first level without digits (1.2.03.### is 3, 1.2.03.456 is 4).
int FNivelConta(const QString &conta);

// "yyyymm" of a date text; empty for an invalid one.
QString FAnoMes(const QString &data);
// GEN_ID(G_NLANCCTB, 1). Errors reach the caller (an entry numbered 0 is never written).
std::int64_t FProximoLancamentoCtb(db::Conexao &conexao);
// Balance at the date of the account and its sub-accounts (CALC_SALDO_ATUAL_CONTABIL) over the
// branch range; 0 for an invalid date. The account is cleaned into a LIKE pattern ("1.2.##.###"
// gives "1.2.%").
Decimal FSaldoContabil(db::Conexao &conexao, const QString &codEmpresaIni, const QString &codEmpresaFim,
                       const QString &data, const QString &contaAnal);
// The same at the day before.
Decimal FSaldoContabilAnterior(db::Conexao &conexao, const QString &codEmpresaIni,
                               const QString &codEmpresaFim, const QString &data, const QString &contaAnal);

// Evaluates a formula: numbers ("1.5" or "1,5"), names, + - * / ^, parentheses and unary minus.
// The names are resolved by `identificador` (empty: unknown). No file, process or database is
// reached. Returns the value as text with a decimal comma; any error is an ErroNegocio "A Fórmula
// "..." não pôde ser calculada devido ao seguinte Erro:\r" + the reason.
using IdentificadorFormula = std::function<std::optional<Decimal>(const QString &nome)>;
QString FCalculaFormula(const QString &formula, const IdentificadorFormula &identificador);

} // namespace shell
