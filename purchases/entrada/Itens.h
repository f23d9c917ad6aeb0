#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>

// The checks of the purchase entry's item fields and of the header totals compared with the
// invoice total. Pure: the form (or the item confirmation) passes what was typed and what the
// readers found; each answers the refusal it shows and the values it puts back.
namespace compras {

// The value guard every numeric check starts with: a negative value is refused, the field cleared.
shell::Recusa FValidaValorNegativo(const Decimal &valor, const QString &nome, const QString &campo);

// An inactive product passes when its code begins with "P"; a blocked one never does.
shell::Recusa FProdutoLiberado(const QString &codProd, const QString &ativo, const QString &bloqueado);

// The item's value net of the discounts (mode "S"), with its IPI added in mode "C".
Decimal FValorItemLiquido(const QString &tipo, const QString &consideraDescontoIPI, const Decimal &aliqIpi,
                          const Decimal &descPerc, const Decimal &desconto2, const Decimal &descVlr,
                          const Decimal &precoNf, const Decimal &quantidade);
// The IPI base: the net value, plus the unit discounts when the discount does not reduce the base.
Decimal FBaseIpiItem(const QString &consideraDescontoIPI, const Decimal &descPerc, const Decimal &descVlr,
                     const Decimal &precoNf, const Decimal &quantidade);

// What the value checks read of the item and its header.
struct ValoresItem
{
    Decimal quantidade, precoNf, descVlr, percDesc, precoTotal;
    Decimal aliqIpi, vlrAliqIpi, aliqIcm, baseIcm;
    Decimal descPercNota; // NFENTRC.DESCPERC
    Decimal totalNf;
    QString consideraDescontoIPI; // PARANF
    bool okComFoco = false;       // the items' Ok has the focus
};

// What a value check puts back into the item's fields beside its refusal.
struct ItemChecado
{
    shell::Recusa recusa{};
    std::optional<Decimal> precoTotal{}, precoNf{}, vlrAliqIpi{}, aliqIpi{}, quantidade{};
};

// The purchase order's price of the product, with the tolerance in force (PRODNAOCADOC 2).
struct PrecoOrdem
{
    Decimal precoUnit;
    Decimal percTolerancia; // PERCTOLPRECOOC
    int decimais = 2;
};
ItemChecado PrecoNFExit2(bool habilitado, const ValoresItem &v, bool solicitaVlrTotal,
                         const std::optional<PrecoOrdem> &ordem);
ItemChecado DescVlrExit2(bool habilitado, const ValoresItem &v);
ItemChecado PercDescExit2(bool habilitado, const ValoresItem &v);
// The rate refused above 100; the IPI value computed unless the items' Ok has the focus.
ItemChecado AliqIpiExit2(bool habilitado, const ValoresItem &v);
// The typed IPI value: not above the item's total; the rate derived from it over the IPI base.
ItemChecado FValidaValorIPI(bool habilitado, const ValoresItem &v);
shell::Recusa AliqIcmexit2(bool habilitado, const Decimal &aliqIcm);
shell::Recusa BaseIcmExit2(bool habilitado, const Decimal &baseIcm);
// PrecoTotal left: the unit price from the total when it is 0, else the total again.
ItemChecado PrecoTotalExit2(bool habilitado, const ValoresItem &v);
// Quantidade × (PrecoNf − DescVlr).
Decimal PTotalizaItem(const Decimal &quantidade, const Decimal &precoNf, const Decimal &descVlr);

// The delivered quantity of the item's purchase order against the ordered one.
struct QuantidadeOrdem
{
    QString codProd;
    QString modoItem; // "I" or "A"
    Decimal quantidade, quantidadeAntiga;
    Decimal entregue, pedida;   // sums over the order's rows of the product
    bool bloqueiaMaior = false; // PARAFAT.BloqueiaEntQuantMaiorOC
    int prodNaoCadOC = 0;
    Decimal percTolerancia; // PERCTOLQTDEOC
    int decimais = 2;
};
// Refused, the quantity goes back to 0 (Inclusão) or the stored one (Alteração).
ItemChecado FConfereQuantidadeOrdem(const QuantidadeOrdem &q);

// The header totals that may not exceed the invoice total.
enum class TotalCabecalho
{
    TotalIPI,
    TotalIcm,
    IcmSubstit,
    Encargos,
    DescBoleta
};
shell::Recusa FConfereTotalCabecalho(TotalCabecalho qual, bool habilitado, const Decimal &valor,
                                     const Decimal &totalNf, const Decimal &baseIcmNota = Decimal(1));

} // namespace compras
