#pragma once

#include "fiscal/sintegra/NotasEntrada.h"

#include <QSet>

// The item pass of the entries: one item's values worked out step by step from the item and its invoice,
// then its records.
namespace sintegra {

// "0000" when the item has no ICMS base, else the rate × 100 in four digits ("1800").
QString FTextoAliquotaItem(const ItemNotaEntrada &item);
// The share of the value that forms the ICMS base: the item's BaseICM when it has a rate, else 0.
Decimal FPercentualBaseItem(const ItemNotaEntrada &item);
// The item's CFOP (the header's first when blank), checked against the header's four and the states.
QString FCfopItemEntrada(TDMSintegra &dm, const EstadoEntrada &e, const NotaEntrada &nota,
                         const ItemNotaEntrada &item);
// The item's share of the invoice's items; 0 when they total nothing.
Decimal FProporcaoItem(const Decimal &total, const Decimal &totalItens);
// The item's value after its own and the invoice's discounts.
Decimal FValorLiquidoItem(const ItemNotaEntrada &item, const NotaEntrada &nota, const Decimal &proporcao);

// The item's share of the invoice's expenses and its record-50 contribution.
struct RateioEncargos
{
    Decimal valor, base, icms, isenta, outras;
    QString aliquota = QStringLiteral("0000");
};
RateioEncargos FRateioEncargos(const NotaEntrada &nota, const ItemNotaEntrada &item, const Decimal &proporcao,
                               const Decimal &percentualBase, bool itemST, bool ipiSempreOutras);

// The item's IPI base and value.
struct IpiItem
{
    Decimal base, valor;
};
IpiItem FIpiItem(const NotaEntrada &nota, const ItemNotaEntrada &item, const Decimal &proporcao,
                 bool consideraDescontoIPI);

// Exempt and other amounts of the item by its CST, or by the operation when the CST says nothing.
struct IsentaOutras
{
    Decimal isenta, outras;
};
IsentaOutras FIsentaOutrasItem(const NotaEntrada &nota, const ItemNotaEntrada &item, const Decimal &total,
                               const Decimal &base, const Decimal &adicaoOutras);

// The item's IPI split for record 51.
struct Ipi51
{
    Decimal base, valor, aliquota, isenta, outras;
};
Ipi51 FIpiRegistro51(const NotaEntrada &nota, const ItemNotaEntrada &item, const Decimal &valorTotal,
                     const Decimal &proporcao, const IpiItem &ipi);

// "000" for a blank CST, else the CST zero-filled to 3.
QString FTextoCstItem(const ItemNotaEntrada &item);

// A record-50 contribution of the current invoice; its CFOP joins cfops50.
void PAdiciona50Entrada(TDMSintegra &dm, const EstadoEntrada &e, const QString &cfop, const QString &aliquota,
                        const Decimal &total, const Decimal &base, const Decimal &icms, const Decimal &isenta,
                        const Decimal &outras, const Decimal &substTribut, QSet<QString> &cfops50);
// A record-54 line of the current invoice under the current CFOP.
Registro54 FLinha54Entrada(const EstadoEntrada &e, const QString &cst, const QString &item,
                           const QString &codProd);

// The pass over the invoice's items: records 50, 51, 53, 54 and the state records; cfops50 gathers the
// CFOPs the invoice wrote record-50 rows under.
void PPassaItensEntrada(const BancosEntrada &bancos, TDMSintegra &dm, EstadoEntrada &e,
                        const ContextoEntradas &contexto, const NotaEntrada &nota,
                        const std::vector<ItemNotaEntrada> &itens, QSet<QString> &cfops50);

} // namespace sintegra
