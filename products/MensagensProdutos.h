#pragma once

#include <QString>

// Messages the area shows in several places.
namespace produtos {

inline const QString kMsgConfirmaExclusaoProduto = QStringLiteral("Confirma Exclusão?");
inline const QString kMsgPrecoPorZero = QStringLiteral("\"Preço Por\" não pode ser zero.");
inline const QString kMsgPrecoCheioZero = QStringLiteral("\"Preço Cheio\" não pode ser zero.");
inline const QString kMsgCodigoProdutoEmBranco =
    QStringLiteral("Código do produto não pode ficar em branco.");
inline const QString kMsgConfirmaAlteracoes = QStringLiteral("Deseja confirmar as alterações efetuadas?");

} // namespace produtos
