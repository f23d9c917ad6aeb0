#pragma once

#include <QString>

// Messages the area shows in several places.
namespace posto {

inline const QString kMsgSegmentoEmBranco = QStringLiteral("O segmento não pode ficar em branco !");
inline const QString kMsgSemPrecosPromocionais =
    QStringLiteral("Não há registro de preços promocionais cadastrados !");
inline const QString kMsgClienteEmBranco = QStringLiteral("O campo cliente não pode ficar em branco !");
inline const QString kMsgTanqueNaoCadastrado = QStringLiteral("O tanque não cadastrado !");
inline const QString kMsgSemEncerramentoNaData =
    QStringLiteral("Não existe encerramento do turno na data digitada!");
inline const QString kMsgSemMedicaoFisica = QStringLiteral("Não há nenhuma medição física cadastrada !");

} // namespace posto
