#pragma once

#include "shell/cadastro/Cadastro.h"

// The fiscal classes products carry: NBM and NCM codes, IPI rate and PIS/COFINS retention.
namespace produtos {

const shell::DescricaoCadastro &descricaoClassesFiscais();

// A numeric class code zero-padded to 3 ("12" → "012"); any other code as typed, in capitals.
QString FNormalizaCodigoClasse(const QString &codigo);

// Why the NBM code may not be saved for the class `codigo` (empty: a new class): blank, or another
// class has it already; empty when it may.
QString FRecusaNbm(db::Conexao &conexao, const QString &nbm, const QString &codigo);

// A negative IPI rate is refused; empty when the rate may be saved.
QString FRecusaAliqIpi(const db::Valor &aliquota);

// The listing's IPI rate: two decimals, right-aligned to the width of "#0.00".
QString FFormataAliqIpi(const QString &aliquota);

} // namespace produtos
