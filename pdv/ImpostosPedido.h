#pragma once

#include "pdv/PrecosPdv.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <optional>

// The taxes an order's item is written with: what CarregaImpostos decides from the product, the
// order's operation and client and the regional settings, the product's IPI rate and, for a branch
// of the simple tax regime, the product's CSOSN. Read once per save; the product's row per item.
namespace pdv {

// What every item of one order shares.
struct ContextoImpostos
{
    QString tpOperacao; // CDOPERC.TPOPERACAO of the order's operation
    std::optional<ClienteImposto> cliente;
    std::array<QString, 4> regioes; // PARAFAT.REGIAO00..03
    bool icmsPorRegiao = true;      // PARACAD.ICMSPORREGIAO "S"
    bool simplesNacional = false;   // FRegimeSimplesNacional of the branch
};

ContextoImpostos FCarregaContextoImpostos(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codOper, const QString &codCliente);

// The tax columns of one product's row (PRODUTO, as FMontaSqlProduto reads it).
ImpostosProduto FImpostosProduto(const db::Linha &produto);

// PEDIDOI's ALIQIPI, ALIQICM, BASEICM, ALIQISS, CODTRIBUT and CODCSOSN of an item.
struct ImpostosGravados
{
    Decimal aliqIpi;
    ImpostosItem item;
    db::Valor codCsosn; // only for the simple tax regime; null without a PRODUTODETALHE row
};
ImpostosGravados FImpostosGravados(db::Conexao &conexao, const ContextoImpostos &contexto,
                                   const std::optional<db::Linha> &produto, const QString &codProd);

// PARANFE.CODREGTRIBUT of the branch is 1.
bool FRegimeSimplesNacional(db::Conexao &conexao, const QString &codEmpresa);
// PRODUTODETALHE.CODCSOSN of the product; csosn stays as it was when the product has no row.
void PLeCsosnProduto(db::Conexao &conexao, const QString &codProd, db::Valor &csosn);

} // namespace pdv
