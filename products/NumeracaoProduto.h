#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <cstdint>

// The code of a new product (6 characters) by the numbering mode of PARACAD.CodEmpresaProd.
namespace produtos {

// 0 the highest code over all branches plus 1; 1 ("S") the branch code and a 4-digit counter of
// the branch; 2 ("M") typed; 3 ("E") the branch's second character and a 5-digit counter; -1
// mode 3 with a branch whose code does not start with "0" (no product can be included).
enum EsquemaCodigo : int
{
    CodigoInvalido = -1,
    CodigoGeral = 0,
    CodigoFilial = 1,
    CodigoDigitado = 2,
    CodigoFilialUmDigito = 3,
};

// The mode for PARACAD.CodEmpresaProd ("S" 1, "M" 2, "E" 3, anything else 0).
int FEsquemaCodigo(const QString &codEmpresaProd);
// The installation's mode: PARACAD (0 without the column) and, in mode 3, every FILIAIS code.
int FEsquemaCodigo(db::Conexao &conexao);

// "Opção inválida para geração de código de produto..." (mode -1 on Inclusão).
QString FMensagemEsquemaInvalido();

// Modes 1 and 3: the branch prefix and the counter's number, padded; a number beyond the width
// keeps its rightmost digits.
QString FCodigoProdutoFilial(int esquema, const QString &codEmpresa, std::int64_t numero);
// Mode 0: the highest code not starting with "P" or "S" read as a number, plus 1, padded to 6;
// past 999999 refused with kMsgSemCodigoProdutoLivre.
inline constexpr std::int64_t kMaiorCodigoProduto = 999999;
QString FCodigoProdutoGeral(const QString &maiorCodigo);
// Modes 1 and 3: every code of the branch is taken.
QString FMensagemFilialSemCodigoLivre(int esquema, const QString &codEmpresa);

// The next code of the mode inside the caller's transaction: mode 0 reads the highest code,
// modes 1 and 3 advance the branch's NPRODUTOS counter (rolled back with the save), skipping
// codes that already exist, and refuse when the branch has none free. Not for modes 2 and -1.
QString FProximoCodigoProduto(db::Conexao &conexao, int esquema, const QString &codEmpresa);

} // namespace produtos
