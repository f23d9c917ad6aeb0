#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/SubstituicaoTributaria.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// The ICMS substitution of one item inside the invoice (PARAFAT.TIPOCONTROLESUBST "1"): the value the
// item owes (`FSubsTrib`, also what the entry's totals recompute per item), the item's ST value on
// screen (`PCalculaValorST`) and the defaults its ST fields take when "Substituição Tributária" is
// ticked (`PAtualizaCamposST`).
namespace compras {

// What FSubsTrib reads of the item.
struct ItemSubsTrib
{
    QString tipoFisc;
    Decimal quantidade, precoNf;
    Decimal descVlrRateado; // the unit discount plus the invoice's value discount apportioned to the item
    Decimal descVlr;        // the unit discount as typed
    Decimal aliqIpi, descPerc, aliqIcm, baseIcm;
    Decimal baseSt, lucroSubsTrib, aliqInternaSt;
    QString consideraDescontoIPI; // PARANF
    Decimal aliqIcmsReg00;        // the product's ALIQICMSREG00, taken when the internal rate is 0
    Decimal aliqIcmInterna;       // the branch state's, when neither is given
};
// `descBaseIcmsSt`: NFENTRC.DESCBASEICMSST "S", the discount is part of the ST base. Not rounded.
Decimal FSubsTrib(const NotaST &nota, bool descBaseIcmsSt, const ItemSubsTrib &item);

// ValorST from the item's fields, rounded to 2; nullopt (the value stays) unless ST is per item and
// "Substituição Tributária" is ticked.
struct ProdutoST
{
    Decimal lucroSubsTrib, aliqIcmsReg00;
    RegioesST regioes;
};
std::optional<Decimal> PCalculaValorST(const EntradaProdutos &e, const NotaST &nota, bool descBaseIcmsSt,
                                       const ProdutoST &produto, const QString &consideraDescontoIPI);

// "Substituição Tributária" (or "Considera Preço na NF") clicked. Ticked: the margin from the product,
// base 100, the default internal rate (`FAliqInternaST` of the branch's state), ValorST again, the three
// typed fields enabled under ST per item in Inclusão and Alteração, then the margin's check. Unticked:
// the four fields at 0 and disabled.
shell::Recusa PAtualizaCamposST(EntradaProdutos &e, const NotaST &nota, bool descBaseIcmsSt,
                                const ProdutoST &produto, const std::optional<QString> &estadoFilial,
                                const QString &consideraDescontoIPI);

// The header values on screen as the ST computations read them.
NotaST FNotaSTDaTela(const EntradaProdutos &e);
// The ST outside the invoice of the item on screen: the header and item values shown, recomputed with
// the typed margin, rate and base of that ST (VlrLucroST, VlrAliqSt, VlrBaseSt).
Decimal FValorSTForaNFDaTela(const EntradaProdutos &e, const QString &consideraDescontoIPI);
// The product's ST values (PRODUTO row as read by the item) and the regions of PARAFAT.
ProdutoST FProdutoST(db::Conexao &conexao, const std::optional<db::Linha> &produto);
// FILIAIS.ESTADO of the branch; none when the branch is not registered.
std::optional<QString> FEstadoFilialEntrada(db::Conexao &conexao, const QString &codEmpresa);

} // namespace compras
