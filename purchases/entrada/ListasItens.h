#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <vector>

// The two read-only lists of the items page: the items of a return's origin invoice and the entry's own
// items grouped by product and values, each line as its grid shows it (numbers with the entry's decimals).
namespace compras {

// "Código", "Descrição", "Qtde.", "Preço Unit." of the origin invoice (NFSAIDI of the branch and number),
// in the order read; the quantity to PARAFAT.DECIMAISQTDEENT decimals, the price to DECIMAISPRECODIGNF, both
// shown with two.
std::vector<QStringList> FItensDocOrigem(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &numNf);

enum class OrdemItensEntrada
{
    Digitacao,
    Codigo,
    Descricao
};
// The 13 columns of the entry's items, one line per product and values (grades with the same prices are one
// line, their quantities summed); the IPI value by the item formula with the line's own percentage
// discount (PARANF.ConsideraDescontoIPI "S": on the net value).
std::vector<QStringList> FItensEntrada(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &codFornec, const QString &numeroNf,
                                       OrdemItensEntrada ordem);

} // namespace compras
