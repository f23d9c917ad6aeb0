#pragma once

#include "security/HashSenha.h"
#include "shell/db/Conexao.h"

#include <QString>

namespace teste {

inline void cadastraUsuario(db::Conexao &c, const QString &usuario, const QString &senha,
                            const QString &gerente, const QString &liberaTroca = QStringLiteral("N"))
{
    c.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHAHASH, GERENTE, LIBERATROCA) "
                              "VALUES (:PUSUARIO, :PHASH, :PGERENTE, :PLIBERATROCA)"),
               {{QStringLiteral("PUSUARIO"), usuario},
                {QStringLiteral("PHASH"), seguranca::FGeraHashSenha(senha)},
                {QStringLiteral("PGERENTE"), gerente},
                {QStringLiteral("PLIBERATROCA"), liberaTroca}});
}

// The users the release tests ask for: a manager, an exchange releaser and a cashier.
inline void cadastraUsuariosAlcada(db::Conexao &c)
{
    cadastraUsuario(c, QStringLiteral("GERENTE"), QStringLiteral("G1"), QStringLiteral("S"));
    cadastraUsuario(c, QStringLiteral("TROCA"), QStringLiteral("T1"), QStringLiteral("N"),
                    QStringLiteral("S"));
    cadastraUsuario(c, QStringLiteral("CAIXA"), QStringLiteral("C1"), QStringLiteral("N"));
}

// A manager switched off in the users register (ATIVO "N"), password "D1".
inline void cadastraGerenteDesativado(db::Conexao &c)
{
    cadastraUsuario(c, QStringLiteral("DESLIGADO"), QStringLiteral("D1"), QStringLiteral("S"),
                    QStringLiteral("S"));
    c.executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'DESLIGADO'"));
}

} // namespace teste
