#pragma once

#include <QString>

// Messages the area shows in several places.
namespace estoque {

inline const QString kMsgLoteEmBranco = QStringLiteral("Lote não pode ficar em branco!");

inline const QString kMsgSemEstoqueProduto = QStringLiteral("Não há estoque para este produto!");

inline const QString kMsgSerieJaDigitada = QStringLiteral("Este número de série já foi digitado na lista!");

inline const QString kMsgLoteMovimentadoExclusao = QStringLiteral(
    "Este produto não pode ser excluído, pois possui movimentações para o lote informado no documento!");

} // namespace estoque
