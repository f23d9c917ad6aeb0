#pragma once

#include <QString>

// Messages the area shows in several places.
namespace receitas {
inline const QString kMsgMedicoNaoCadastrado = QStringLiteral("Médico não cadastrado.");
inline const QString kMsgNenhumRegistroEncontrado = QStringLiteral("Nenhum registro encontrado.");

} // namespace receitas
