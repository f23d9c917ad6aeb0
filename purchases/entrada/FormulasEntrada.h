#pragma once

#include "shell/financeiro/Contabil.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <map>

// The installation's cost and sale-price formulas of an entry's item (PARAFAT.FORMULAPC / FORMULAPV):
// the "MF_" variables filled from the header, the item and the product, evaluated by the shell's
// formula evaluator. Every evaluation starts from an empty store, so nothing of a previous item or
// formula leaks into the next; values stay exact decimals (never through a locale's text).
namespace compras {

// The installation's fixed arithmetic in place of the cost formula, chosen where the cost port is installed
// (the formula unless an installation asks otherwise).
enum class VarianteCusto
{
    Formula,
    CustoFixo,
    RateioSemIPI
};

// The header values the formulas read (NFENTRC).
struct CabecalhoFormula
{
    Decimal totalNf, descPerc, totalIpi, encargos, encNaoTribut, ipiEncargos, freteNf, totalIcm, icmSubstit,
        descVlrNf, descBoleta, aliqIcmConhec, encForaNf, freteConhec, totalNfConhec;
    QString cifFob;
};

// The item values (NFENTRI): the stock unit's price, discount and quantity, the purchase unit's price and
// discount, the ICMS-ST per unit inside and outside the invoice.
struct ItemFormula
{
    Decimal precoUnidSaida, descVlrUnidSaida, qtdUnidSaida, precoNf, descVlr, aliqIpi, aliqIcm, baseIcm,
        acrescimoCusto, stUnitario, stForaUnitario;
    QString tipoFisc, substrib;
};

// The product values (PRODUTO) and the branch's cost and average (COMPPROD of the working grade).
struct ProdutoFormula
{
    QString codProd, substrib;
    Decimal aliqIcmsReg00, baseIcmsReg00, dvv, comissao;
    std::array<Decimal, 4> lucro{};
    bool temCompProd = false;
    Decimal precoCusto, precoMedio;
};

using VariaveisFormula = std::map<QString, shell::ValorFormula>;

// H of the item's share: TOTALNF − ENCARGOS − ENCNAOTRIBUT − FRETENF − ICMSUBSTIT + DESCVLRNF.
Decimal FBaseRateioFormula(const CabecalhoFormula &c);
// The cost formula's variables (FCarregaVar's store); MF_PERCRATEIO as the variant computes it, 0 when H is
// 0.
VariaveisFormula FVariaveisCusto(const CabecalhoFormula &c, const ItemFormula &i, const ProdutoFormula &p,
                                 VarianteCusto variante = VarianteCusto::Formula);
// MF_PERCRATEIO of a loaded store, from its own MF_ values (the invoice's or the purchase order's): the
// item's part of H, its IPI in unless the variant leaves it out; 0 when H is 0.
void PRateioVariaveis(VariaveisFormula &v, VarianteCusto variante = VarianteCusto::Formula);
// The suggestion formula's variables for price `preco` (1 to 4) (FCarregaVarSugestao's store).
VariaveisFormula FVariaveisSugestao(const CabecalhoFormula &c, const ItemFormula &i, const ProdutoFormula &p,
                                    int preco);
// The identifier callback over a store: a name of the store gives its value (names compared exactly); any
// other name is unknown; a name of the store written with arguments throws "Identifier <name> does not
// require parameters".
shell::IdentificadorFormula FCarregaVar(const VariaveisFormula &variaveis);

// The number a formula's text result stands for ("12,5" or "12.5"); throws ErroNegocio for any other text.
Decimal FNumeroDaFormula(const QString &resultado);

// FPrecoCusto: the cost per stock unit of the item. 0 for an empty formula (and no variant). Every failure
// throws ErroNegocio "Erro durante o cálculo do Preço Custo:\r" + the reason; the fixed variant refuses a
// base or a quantity of 0 the same way instead of dividing by it. `estadoFornecedor` is the header supplier's
// state.
Decimal FPrecoCusto(const QString &formula, const CabecalhoFormula &c, const ItemFormula &i,
                    const ProdutoFormula &p, VarianteCusto variante, const QString &estadoFornecedor);
// The same over a store already loaded (the invoice's or the purchase order's variables).
Decimal FPrecoCustoVariaveis(const QString &formula, const VariaveisFormula &v, const ProdutoFormula &p,
                             VarianteCusto variante, const QString &estadoFornecedor);

// FPrecoSugestao: the suggested price `preco` (1 to 4); 0 for an empty formula. A formula naming
// MF_PRECOCUSTO or MF_PRECOMEDIO of a product without its COMPPROD row gives 0 with `aviso` set to the
// warning. Failures throw the evaluator's ErroNegocio.
Decimal FPrecoSugestao(const QString &formula, const CabecalhoFormula &c, const ItemFormula &i,
                       const ProdutoFormula &p, int preco, QString *aviso = nullptr);

// FPodeAtualizarPrecoVenda: the price may be written unless the formula uses MF_LUCRO and the product's
// margin of that price is 0.
bool FPodeAtualizarPrecoVenda(const QString &formulaPV, const ProdutoFormula &p, int preco);

// A code among a list of codes (PARATLM.GravaVenda, PARAFAT.GravaCusto): whole codes only, the list split at
// anything that is not a letter or a digit ("1" is not in "10;20").
bool FCodigoNaLista(const QString &codigo, const QString &lista);

} // namespace compras
