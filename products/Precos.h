#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// The product's price, profit and cost arithmetic, on exact values: no database, no screen.
namespace produtos {

// PARACAD.CalcPVMedioCusto: "S" the average cost, "N" the cost price, "U" the suggested price;
// none for another value or a base not above zero.
std::optional<Decimal> FBasePrecoVenda(const QString &calcPVMedioCusto, const Decimal &precoMedio,
                                       const Decimal &precoCusto, const Decimal &sugestao);

// A tier's price from its profit: base x (1 + Dvv/100) x (1 + profit/100) rounded to the price's
// decimals; none when the base or the profit is not above zero (the price stays as it is).
std::optional<Decimal> FPrecoPeloLucro(const Decimal &base, const Decimal &dvv, const Decimal &lucro,
                                       int decimais);

// PCalcPrecoVenda: the price a tier's profit gives under the parameters, none when it is left as
// it is (PARAFAT.CalcPrecoVenda not "S", PARACAD without CalcPVMedioCusto, ...).
struct ParametrosPreco
{
    QString calcPrecoVenda;                  // PARAFAT.CalcPrecoVenda
    std::optional<QString> calcPVMedioCusto; // PARACAD.CalcPVMedioCusto; none without the column
    QString calcTxLucro;                     // PARAFAT.CalcTxLucro
};
std::optional<Decimal> PCalcPrecoVenda(const ParametrosPreco &p, const Decimal &precoMedio,
                                       const Decimal &custo, const Decimal &sugestao, const Decimal &dvv,
                                       const Decimal &lucro, int decimais);

// A tier's profit from its price: (price / cost - 1) x 100, unrounded, without Dvv; none unless
// PARAFAT.CalcTxLucro is "S" and both differ from zero.
std::optional<Decimal> FLucroPeloPreco(const QString &calcTxLucro, const Decimal &preco,
                                       const Decimal &custo);

// CADUSUA.PrecosAAlterar holds "1".."4" for the sale prices and "C" (tier 5) for the cost,
// anywhere in the text.
bool FPodeAlterarPreco(const QString &precosAAlterar, int faixa);

// The cost dialog's sale price from a margin: cost x (1 + margin/100) to three decimals; none for
// a margin not above zero.
std::optional<Decimal> FPrecoPelaMargem(const Decimal &custo, const Decimal &margem);

// The inputs of the cost calculation, in the order of the COMPPROD columns they are stored in.
struct EntradaCusto
{
    Decimal PrecoNf, DescontoPerc, DescontoVlr, AliqIPI, OutrasDespesas, OutrasDespesasPerc, FretePerc,
        FreteVlr, IcmsFretePerc, DifIcms, Financeiro;
};

// TFCalcCust.FCalculaNovoCusto, exact (the dialog shows it with three decimals): every
// percentage on the net price (additive), or each on the amount built so far (cumulative,
// PARAFAT.CustoAcumulativo "S").
Decimal FCalculaNovoCusto(const EntradaCusto &e, bool acumulativo);
// A discount above 100 % would give a negative cost: refused on its field.
shell::Recusa FValidaDescontoCusto(const Decimal &descontoPerc);
inline const QString kMsgDescontoCustoAcimaDeCem = QStringLiteral("Desconto % não pode ser maior que 100.");

} // namespace produtos
