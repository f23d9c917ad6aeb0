#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// The checks of the order screen's discount and freight dialogs and of its print choice.
namespace pdv {

inline const QString kDescontoValorNegativo =
    QStringLiteral("O valor do desconto não pode ser negativo. Verifique!");
inline const QString kDescontoValorAcimaTotal =
    QStringLiteral("O valor do desconto não pode ser maior que o total do pedido. Verifique!");
inline const QString kDescontoPercAcima100 =
    QStringLiteral("O percentual de desconto não pode ser maior que 100%. Verifique!");
inline const QString kDescontoPercNegativo =
    QStringLiteral("O percentual de desconto não pode ser negativo. Verifique!");
inline const QString kFreteNegativo = QStringLiteral("O valor do frete não pode ser negativo. Verifique!");
inline const QString kDescontosAcimaTotal =
    QStringLiteral("O total dos descontos é superior ao total do pedido. Verifique!");

// Each refusal clears and focuses its field (an information box).
shell::Recusa FValidaDescontoValor(const Decimal &valor, const Decimal &totalPedido);
shell::Recusa FValidaDescontoPerc(const Decimal &percentual);
shell::Recusa FValidaFrete(const Decimal &frete);
// OK: percentage, value and freight in that order, then percentage × total / 100 + value above
// the total keeps the dialog open with the fields as they are.
shell::Recusa FConfereDescontoFrete(const Decimal &percentual, const Decimal &valor, const Decimal &frete,
                                    const Decimal &totalPedido);

// FValidaDataValidade: the print choice's validity date, completed as typed; not before the order
// date. `completada` gets the text to write back.
shell::Recusa FValidaDataValidade(const QString &texto, const QDate &dataPedido, const QDate &hoje,
                                  int anoBase, QString &completada);

} // namespace pdv
