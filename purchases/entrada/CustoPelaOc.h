#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/FormulasEntrada.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

// Where the purchase order rather than the invoice drives an entry's values: the stock and payables by the
// order (PARACMP.PAGARESTOQUEPELAOC "S": the ordered quantity moves the stock and an order worth more than
// the invoice is owed as a second series of payables) and the cost by the order (PARAFAT.CUSTOPELAOC "S":
// the cost formula's MF_ variables from the order's line and header).
namespace compras {

// The trimmed NumeroOc filled and PARACMP.PAGARESTOQUEPELAOC "S".
bool FPagarEstoquePelaOC(db::Conexao &conexao, const EntradaProdutos &e);
// The quantity ordered of the product for the branch, every grade of the lines of type "A"; 0 without an
// order or a line.
Decimal FQuantidadeOC(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroOc,
                      const QString &codProd);
// The value of the order's lines of the branch with their IPI (price in the local currency; discounts and
// charges left out); 0 without an order.
Decimal FTotalOC(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                 const QString &numeroOc);
// The order is worth more than the invoice (valor not 0, the difference above 0 at the cent).
bool FOCMaiorQueNF(const Decimal &valor, const Decimal &totalNf);

// One of the twelve instalments handed to the payables builder.
struct ParcelaPagar
{
    QString vencimento; // "dd/mm/yyyy"
    Decimal valor;
    QString tipoDocumento, documento;
};
using ParcelasPagar = std::array<ParcelaPagar, 12>;
// PCopiaParcelas: the entry's twelve instalments with the entry's document type (2 characters).
ParcelasPagar PCopiaParcelas(const EntradaProdutos &e, const QString &tipoDocumento);
// PRateiaParcelas: each instalment with an amount takes `tipoDocumento` and its share of `valor` in the
// proportion of amount over `base`, rounded to the cent; the rounding remainder goes to the last one, so
// the shares add up to `valor`. A zero base changes only the document type.
void PRateiaParcelas(ParcelasPagar &parcelas, const QString &tipoDocumento, const Decimal &valor,
                     const Decimal &base);
// The difference payables of an entry tied to an order worth more than the invoice, under PARACMP's
// PAGARESTOQUEPELAOC: the order's value (FTotalOC) less the invoice total, rounded to the cent, with the
// document type PARACMP.TIPODOCUMENTO2 on the instalments' due dates, each instalment the invoice's scaled
// (PRateiaParcelas); none otherwise. The payables builder generates them after the invoice's own.
struct DiferencaOC
{
    Decimal valor;
    QString tipoDocumento;
    ParcelasPagar parcelas;
};
std::optional<DiferencaOC> FParcelasDiferencaOC(db::Conexao &conexao, const EntradaProdutos &e,
                                                const QString &tipoDocumento);
// The quantity an entry item's grade line moves in stock: under FPagarEstoquePelaOC the quantity the
// order's lines of type "A" hold for the branch, product and grade, when it is not 0 at the cent (a grade
// takes its own line's, never the whole product's); otherwise `quantidade`, the invoice's. The item's
// write and its reversal both take it, so a reversal gives back what the write moved.
Decimal FQuantidadeEstoquePelaOC(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd,
                                 const QString &codGrade, const Decimal &quantidade);

// The cost formula's variables (MF_ names) of an entry item: PCarregaVariaveisCusto with the stored header
// row (NFENTRC), item row (NFENTRI) and product row; from the order's line and header when
// PARAFAT.CUSTOPELAOC is "S" and the order holds the product (PCarregaVariaveisCustoOC, none otherwise:
// MF_ICMSTFORANF 0 and MF_TIPOFRETECONHEC "" with the other invoice-only values), otherwise from the
// invoice's rows. MF_PERCRATEIO as the variant computes it.
using VariaveisCusto = VariaveisFormula;
VariaveisCusto PCarregaVariaveisCusto(db::Conexao &conexao, const EntradaProdutos &e,
                                      const db::Linha &cabecalho, const db::Linha &item,
                                      const db::Linha &produto,
                                      VarianteCusto variante = VarianteCusto::Formula);
std::optional<VariaveisCusto> PCarregaVariaveisCustoOC(db::Conexao &conexao, const EntradaProdutos &e,
                                                       const db::Linha &cabecalho, const db::Linha &item);

} // namespace compras
