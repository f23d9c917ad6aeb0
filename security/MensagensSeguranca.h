#pragma once

#include <QString>

// Messages the area shows in several places.
namespace seguranca {

inline const QString kMsgDigitalNaoConfere = QStringLiteral("Digital não confere com digital anterior.");
inline const QString kMsgSemUsuarios = QStringLiteral("Não existe nenhum usuário cadastrado!");
inline const QString kMsgReativacaoFeita = QStringLiteral("Reativação feita com sucesso.");
// The question of a verification whose finger matched none of the stored ones.
inline const QString kTituloAtualizarDigitais = QStringLiteral("Confirmação");
inline const QString kMsgAtualizarDigitais =
    QStringLiteral("Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?");

} // namespace seguranca
