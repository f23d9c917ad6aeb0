#pragma once

#include "shell/db/Valor.h"

#include <QString>
#include <QStringList>
#include <map>

namespace shell {

// A row's texts about to be written, by the rule of every text field (shell/texto/Validacao.h):
// the `memos` (remarks) lose their control characters and keep their line breaks, the `intocadas`
// (scrambled secrets) stay as they are, any other text holding a control character is refused with
// ErroNegocio naming the field by `rotulos` (else by its column); so is a date outside the years a
// station can mean ("<campo>: data inválida!", FDataGravavel).
void PConfereTextosGravados(std::map<QString, db::Valor> &valores, const QStringList &memos,
                            const std::map<QString, QString> &rotulos = {},
                            const QStringList &intocadas = {});

} // namespace shell
