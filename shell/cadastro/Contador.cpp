#include "Contador.h"

#include "shell/db/Transacoes.h"

namespace shell {

std::int64_t FProximoContador(db::Conexao &conexao, const QString &tabela, const QString &colunaChave,
                              const QString &chave, const QString &colunaNumero)
{
    exigeTransacao(conexao, QStringLiteral("FProximoContador"));
    const QString atualiza =
        QStringLiteral("UPDATE %1 SET %3 = COALESCE(%3, 0) + 1 WHERE %2 = :PCHAVE RETURNING %3 AS NUMERO")
            .arg(tabela, colunaChave, colunaNumero);
    const QString insere =
        QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:PCHAVE, 1)").arg(tabela, colunaChave, colunaNumero);
    int conflitos = 0;
    for (;;) {
        db::Resultado r;
        try {
            r = conexao.consultar(atualiza, {{QStringLiteral("PCHAVE"), chave}});
        } catch (const db::ErroDeadlock &) {
            // Inside a unit of work the whole unit runs again: this transaction may hold locks
            // another one waits for, and trying this statement again would cross it once more.
            if (conexao.emUnidade())
                throw;
            // Each conflict is another workstation's finished save; only an endless run is an error.
            if (++conflitos > 200)
                throw;
            continue;
        }
        if (!r.vazio() && !r.primeira().nulo(u"NUMERO"))
            return r.primeira().inteiro(u"NUMERO");
        try {
            conexao.executar(insere, {{QStringLiteral("PCHAVE"), chave}});
            return 1;
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation made the row first: count on it.
        }
    }
}

} // namespace shell
