#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <optional>
#include <vector>

// How other areas read a supplier: FORNECE belongs to the suppliers area, so the product record,
// purchases and the stock reports come through here instead of writing their own SQL on it.
// Codes are bound.
namespace fornecedores {

// A supplier by code with what a product or a purchase checks of it.
struct DadosFornecedor
{
    QString codigo;
    QString nome;        // as stored
    QString ativo;       // "S" active, "N" deactivated
    QString documento;   // CGCCPF as stored
    QString codCliente;  // the client that is the same party
    QString codTipo;     // CODTIPO, the supplier type
    QString campoLivre1; // CAMPOLIVRE1, the installation's own field
    // ESTADO, PESSOA_FJ ("F" a person), INSCEST and CONTACX, which a purchase's header checks.
    QString estado, pessoaFJ, inscEst, contaCx;
};

// nullopt when the code is blank or not registered.
std::optional<DadosFornecedor> leFornecedor(db::Conexao &conexao, const QString &codFornec);
// The supplier's reduced ledger account (CTCTBRED) as text; empty when the supplier or the account is
// missing.
QString FContaContabilFornecedor(db::Conexao &conexao, const QString &codFornec);

// The code of the supplier registered with this CNPJ or CPF (as typed); empty when none.
QString FCodigoPorDocumento(db::Conexao &conexao, const QString &documento);

struct ItemFornecedor
{
    QString codigo, nome;
};

// Every supplier, by name (a list to pick one from).
std::vector<ItemFornecedor> fornecedoresPorNome(db::Conexao &conexao);

} // namespace fornecedores
