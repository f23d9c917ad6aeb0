#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <exception>

namespace teste {

// The engine's plan of a statement ("PLAN (CLIENTE ORDER CLIENTE_NOME)"), prepared through the
// database layer on an attachment of its own; "ERRO ..." when it does not prepare.
inline QString planoConsulta(const db::Conexao::Parametros &banco, const QString &sql)
{
    try {
        db::Conexao c;
        c.conectar(banco);
        return c.preparar(sql).plano();
    } catch (const std::exception &e) {
        return QStringLiteral("ERRO ") + QString::fromUtf8(e.what());
    }
}

} // namespace teste
