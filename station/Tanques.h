#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/Modos.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

// Fuel tanks. Every tank is a grade of its fuel (tank 01/02 is grade 0102 of the product), so the
// stock ledger keeps each fuel per tank; a tank's save keeps that grade, the product-grade link and
// the product's grade mark, in the save's transaction.
namespace posto {

const shell::DescricaoCadastro &descricaoTanques();

// A tank or nozzle code ("aa/aa") as stored: upper case, each half with a lone digit zero-padded
// ("1/2" gives "01/02", "0102" gives "01/02"); any other text as typed, upper case.
QString FNormalizaCodigoPar(const QString &codigo);
// Whether the code has the form "aa/aa" (letters or digits).
bool FCodigoParValido(const QString &codigo);
// The refusal of a tank code not of that form; empty when it is.
QString FRecusaCodigoTanque(const QString &codigo);
// The tank's grade code: the code without its slash ("01/02" gives "0102").
QString FGradeDoTanque(const QString &codTanque);

// Why the product cannot be a tank's fuel: not registered, or outside the fuel group
// `grupoCombustivel`; empty when it can. `codProd` is padded to six digits first.
QString FRecusaProdutoTanque(db::Conexao &conexao, const QString &codProd, const QString &grupoCombustivel);

// The fuel of a tank has been sold from it (coupon items of the product under the tank's grade):
// its product can no longer change.
bool FTanqueTemVendas(db::Conexao &conexao, const QString &codTanque, const QString &codProd);
// Why the tank may not be deleted: sales, nozzles drawing from it, measurements of it or stock
// ledger rows of its grade; empty when it may.
QString FMotivoTanqueNaoExclui(db::Conexao &conexao, const QString &codEmpresa, const QString &codTanque);

// Saves the tank (Inclusão or Alteração) with its grade, product-grade link and the product's grade mark,
// the audit and integration rows of each, inside the caller's transaction. A product changed in an
// alteration leaves its old link only while another tank still uses it. Refused (ErroNegocio) when
// the product is not a fuel or the tank has sales and its product changed.
void PGravaTanque(db::Conexao &conexao, shell::Sessao sessao, const shell::RegistroCadastro &tanque,
                  shell::ModoTela modo, const QString &grupoCombustivel);
// Deletes the tank inside the caller's transaction, refused while FMotivoTanqueNaoExclui says so.
// Its product-grade link and grade go with it only when no other tank of any branch uses them
// (and, for the grade, no other product has it).
void PExcluiTanque(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                   const QString &codTanque);

} // namespace posto
