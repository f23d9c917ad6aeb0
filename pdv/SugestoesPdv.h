#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The products usually sold with another (SUGESTVENDAS), with their stock and price in the branch.
namespace pdv {

struct SugestaoProduto
{
    QString codProd, descricao;
    Decimal estoque, preco;
    QString textoEstoque, textoPreco; // in the mask
    bool semEstoque() const { return estoque <= Decimal(); }
};

// FMascaraPreco: PARATLM.MASCPRECO, "###,###,##0.000" when empty or unreadable.
QString FMascaraSugestoes(db::Conexao &conexao);

// FCarregaSugestoes: the companions of the product (its first 6 characters), in the order read. A
// companion without its branch row in COMPPROD shows no description and no stock. Throws the
// database's failure.
std::vector<SugestaoProduto> FCarregaSugestoes(db::Conexao &conexao, const QString &codEmpresa,
                                               const QString &codProd, const QString &mascara);

} // namespace pdv
