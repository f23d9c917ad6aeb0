#pragma once

#include <QString>

// Messages the area shows in several places.
namespace seguranca {

inline const QString kMsgDigitalNaoConfere = QStringLiteral("Digital não confere com digital anterior.");
inline const QString kMsgSemUsuarios = QStringLiteral("Não existe nenhum usuário cadastrado!");
inline const QString kMsgReativacaoFeita = QStringLiteral("Reativação feita com sucesso.");

} // namespace seguranca
