#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// Card administrators and agreements (CARTCON, with the branch's accounting accounts in COMPCARTCON)
// and the freight table (TBFRETE): their register descriptions, row checks and the writes the
// shared register does not make itself.
namespace fornecedores {

const shell::DescricaoCadastro &descricaoAdministradoras();
const shell::DescricaoCadastro &descricaoFretes();

// The row check of an administrator, in the register's order, stopping at the first refusal; it
// also stores what the row keeps normalised: codes padded, the telephone as digits, a due day or
// compensation days clearing the term, an unknown type as "2", the retention account null while
// retention is not in use.
shell::Recusa FValidaAdministradora(db::Conexao &conexao, const shell::DescricaoCadastro &d,
                                    shell::RegistroCadastro &registro);
// How a payment through the administrator falls due: a due day, a term or compensation days (on
// the row as FValidaAdministradora left it). Empty when one is there.
QString FValidaVencimento(const shell::RegistroCadastro &registro);
// Retention is in use when PARAREC holds an entry type neither null nor empty.
bool FRetencaoEmUso(db::Conexao &conexao);

// What the administrator's screen keeps beside its CARTCON columns: the anticipation rate typed in
// percent and the current branch's credit and debit accounts (reduced codes as typed).
struct ComplementoAdministradora
{
    QString taxaAntecipacao;
    QString contaCredito, contaDebito;
};
// The rate's and accounts' checks; empty when accepted. `campo` names the one refused
// ("TAXA", "CREDITO", "DEBITO").
QString FValidaComplemento(db::Conexao &conexao, const ComplementoAdministradora &c, QString &campo);
// The complement of an administrator for a branch, as the screen shows it (the rate in percent).
ComplementoAdministradora FLeComplemento(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &codigo);
// Writes the rate (stored as a fraction) and the branch's COMPCARTCON row, inside the save's
// transaction: both accounts empty delete that branch's row only. A failure of the accounts is
// "Erro ao atualizar Contas Contabeis".
void PGravaComplemento(db::Conexao &conexao, const QString &codEmpresa, const QString &codigo,
                       const ComplementoAdministradora &c);
// The rate as stored (2.5 % is 0.025) and as shown again.
Decimal FTaxaArmazenada(const Decimal &percentual);
Decimal FTaxaMostrada(const Decimal &armazenada);

// The freight location code as the table keeps it ("7" -> "007"); the refusal in `erro`.
QString FNormalizaCodigoFrete(const QString &texto, QString &erro);

} // namespace fornecedores
