#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The ST an item's goods paid outside the invoice (NFENTRIICMSST, one row per item). Codes are
// padded (branch 2, supplier and product 6) and every value is bound.
namespace compras {

struct ValoresSTForaNF
{
    Decimal lucro{}, base{}, aliq{}, valor{};
    bool operator==(const ValoresSTForaNF &) const = default;
};

// The rows of an entry, or of one of its products when `codProd` is given, by product.
std::vector<std::pair<QString, ValoresSTForaNF>>
FMontaSqlNfEntriIcmsSt(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                       const QString &codProd, const QString &codFornec);
std::optional<ValoresSTForaNF> FAbreNFEntriICmsSt(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &numeroNf, const QString &codProd,
                                                  const QString &codFornec);
// The item's row written (made when missing) inside the caller's transaction.
void PGravaNFEntriIcmsSt(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                         const QString &codProd, const QString &codFornec, const ValoresSTForaNF &v);
// The rows of the entry, or of one product when given; the number removed.
int PExcluiNFEntriIcmsSt(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                         const QString &codProd, const QString &codFornec);

} // namespace compras
