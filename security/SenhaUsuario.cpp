#include "SenhaUsuario.h"

namespace seguranca {

int PGravaHashSenhaUsuario(db::Conexao &conexao, const QString &usuario, const QString &hash)
{
    db::Transacao transacao(conexao);
    // The reversible form is never left beside a new hash.
    const int alteradas = conexao.executar(
        QStringLiteral("UPDATE CADUSUA SET SENHAHASH = :PHASH, SENHA = NULL WHERE USUARIO = :PUSUARIO"),
        {{QStringLiteral("PHASH"), hash}, {QStringLiteral("PUSUARIO"), usuario.trimmed()}});
    transacao.confirmar();
    return alteradas;
}

} // namespace seguranca
