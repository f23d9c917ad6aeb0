#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The conversion of an item between the supplier's unit and the product's stock unit.
namespace compras {

inline const QString GRADE_PADRAO = QStringLiteral("0000");
inline const QString TIPO_AGENTE_FORNECEDOR = QStringLiteral("F");
inline const QString TIPO_MOV_ENTRADA = QStringLiteral("01");

// "M" (any case) 1, "D" 2, anything else 0; and back.
int FCodigoMultDiv(const QString &texto);
QString FTextoMultDiv(int codigo);

// The item in the stock unit.
struct ItemConvertido
{
    Decimal quantidade, preco, desconto;
};
// "M": quantity × factor, price and discount ÷ factor. "D": quantity ÷ factor, price and discount ×
// factor, so that quantity × price stays the invoice's. Another code or a factor of 0: unchanged.
ItemConvertido PConverteUnidadeItem(const QString &multDiv, const Decimal &fator, const Decimal &quantidade,
                                    const Decimal &preco, const Decimal &desconto);

// What the conversion-factor dialog edits and hands back.
struct TFatorConversao
{
    QString UnEnt, UnSaida;
    Decimal Fator;
    int MultDivide = 0; // 1 multiply, 2 divide
};
// The dialog's Ok: the unit given, a factor that is a number other than 0, "M" or "D" (any case).
struct FatorChecado
{
    shell::Recusa recusa{};
    TFatorConversao fator{};
};
FatorChecado FConfereFatorConversao(const QString &unEnt, const QString &unSaida, const QString &fatorTexto,
                                    const QString &multDivide);

// UnidEnt after the dialog: the unit, factor and operation the item keeps; a factor of 0 puts the
// product's unit of entry back and refuses.
struct UnidadeItem
{
    shell::Recusa recusa{};
    QString unidEnt{};
    Decimal fator{};
    QString operacao{}; // "M", "D" or empty
};
UnidadeItem FAplicaFatorConversao(const TFatorConversao &resposta, const QString &unidadeEntProduto);

} // namespace compras
