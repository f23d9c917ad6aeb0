#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/SubstituicaoTributaria.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The entry's totals recomputed from its stored header and items (PImprimeDiferencas): the calculated
// invoice, ICMS, IPI and ST totals and their differences from the keyed ones, as the items page shows them.
namespace compras {

// FValorBaseItem: "C" the item's value with its IPI, "S" without.
Decimal FValorBaseItem(const QString &modo, const QString &consideraDescontoIPI, const Decimal &quantidade,
                       const Decimal &precoNf, const Decimal &descVlr, const Decimal &deducao,
                       const Decimal &descPerc, const Decimal &aliqIpi);

// One stored item row as the totals read it.
struct ItemTotais
{
    QString codProd, tipoFisc, substrib;
    bool produtoExiste = true;
    Decimal quantidade, precoNf, descVlr, aliqIpi, aliqIcm, baseIcm, baseSt, lucroSubsTrib, aliqInternaSt,
        valorSubstrib, aliqIcmsReg00;
};

// What the totals read besides the rows: the header row's values (NotaST plus the header's own tax fields),
// the settings and the operation's IpiIncideFrete.
struct ParametrosTotais
{
    NotaST nota;
    Decimal totalIcm, ipiEncargos; // keyed
    bool descBaseIcmsSt = false;
    QString tipoControleSubst, consideraDescontoIPI;
    bool ipiIncideFrete = false;
    Decimal aliqIcmInterna = Decimal(18);
};

// The twelve amounts of the items page's totals, each rounded to 2 as its field keeps it.
struct TotaisEntrada
{
    Decimal totalItens, totalIcmItens, totalIpiItens, totalSubstItens;
    Decimal totalItensCalculado, totalIcmCalculado, totalIpiCalculado, totalSubstCalculado;
    Decimal difItens, difIcm, difIpi, difSubst;
};

// PImprimeDiferencas over rows ordered by product (consecutive rows of one product are its grades: their
// quantities add up, the rest is read from the group's last row).
TotaisEntrada FTotaisEntrada(const ParametrosTotais &p, const std::vector<ItemTotais> &itens);

// The same over the stored entry, written into the model's twelve fields.
TotaisEntrada PImprimeDiferencas(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
