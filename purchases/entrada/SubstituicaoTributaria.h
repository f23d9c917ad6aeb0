#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <optional>

// The item's own ICMS, its ICMS-ST inputs and the ST paid outside the invoice; pure arithmetic
// over the invoice's header values and the item's fields.
namespace compras {

// The header values the apportioning and the ST outside the invoice read (NFENTRC).
struct NotaST
{
    Decimal totalNf, icmSubstit, freteNf, encNaoTribut, encargos, totalIpi;
    Decimal descVlrNf, descPerc;
    bool descontoAbateIcms = false;    // DescontoAbateIcms "S"
    bool descBaseIcmsStForaNF = false; // DESCBASEICMSSTFORANF "S"
    Decimal baseIcmFreteNf, aliqIcmFreteNf, aliqIcmsEncargos;
};
// The item's share of the invoice's goods value; 0 when the goods value or Q × V is 0.
Decimal FRateioItem(const NotaST &nota, const Decimal &valorUnit, const Decimal &quantidade);
// The item's own ICMS.
Decimal FTotICM(const QString &tipoFisc, const Decimal &baseIcm, const Decimal &aliqIcm,
                const Decimal &aliqIpi, const Decimal &desconto, const Decimal &precoNf,
                const Decimal &quantidade);

struct ItemST
{
    QString tipoFisc;
    Decimal quantidade, precoNf, descVlr, aliqIpi, aliqIcm, baseIcm;
    QString consideraDescontoIPI;
};
// What the ST outside the invoice is computed over.
struct DadosSTForaNF
{
    Decimal quantidade, precoNf, desconto, ipi, icmsProprio, freteRateado, aliqFrete, encargosRateados,
        aliqEncargos, baseEncargos;
};
DadosSTForaNF PCalculaSTForaNF(const NotaST &nota, const ItemST &item);
// ValorStFora from the record and the typed margin, rate and base, to 2 decimals.
Decimal PRecalculaValorSTForaNF(const DadosSTForaNF &d, const Decimal &lucro, const Decimal &aliq,
                                const Decimal &base);

// The product's ST values per region (PRODUTO) and the states of each region (PARAFAT.REGIAO00..03).
struct RegioesST
{
    std::array<QString, 4> regioes; // states separated by "/"
    std::array<Decimal, 4> aliquotas, bases;
    Decimal lucro; // LUCROSUBSTRIB
};
// The default internal ST rate: the branch state's internal rate, else its region's; 0 when the
// branch is unknown.
Decimal FAliqInternaST(const Decimal &aliqIcmInterna, const std::optional<QString> &estadoFilial,
                       const RegioesST &r);
struct ValoresST
{
    Decimal lucro, aliq, base;
};
// The region defaults of the ST outside the invoice ("MG" takes region 00); a rate of 0 becomes
// the internal rate.
ValoresST PValoresPadraoSTForaNF(const std::optional<QString> &estadoFilial, const RegioesST &r,
                                 const Decimal &aliqIcmInterna);

shell::Recusa FValidaLucroST(bool ativo, const Decimal &lucro);
shell::Recusa FValidaAliqST(bool ativo, const Decimal &aliq);
shell::Recusa FValidaBaseST(bool ativo, const Decimal &base);
// The four values outside the invoice before the item is saved: all 0, or base, rate and margin given.
shell::Recusa FValidaSTForaNF(const Decimal &lucro, const Decimal &base, const Decimal &aliq,
                              const Decimal &valor);

} // namespace compras
