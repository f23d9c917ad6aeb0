#include "SenhaLiberacao.h"

#include "HashSenha.h"

namespace seguranca {

QString FGeraHashSenhaLiberacao(const QString &senha)
{
    return FGeraHashSenha(senha.toUpper());
}

void PDefineSenhaLiberacao(db::Conexao &conexao, const QString &senha)
{
    const db::Valor hash = senha.isEmpty() ? db::Nulo : db::Valor(FGeraHashSenhaLiberacao(senha));
    db::Transacao transacao(conexao);
    if (conexao.executar(QStringLiteral("UPDATE PARACAD SET SENHALIBHASH = :PHASH"),
                         {{QStringLiteral("PHASH"), hash}}) == 0)
        conexao.executar(QStringLiteral("INSERT INTO PARACAD (SENHALIBHASH) VALUES (:PHASH)"),
                         {{QStringLiteral("PHASH"), hash}});
    transacao.confirmar();
}

QString FHashSenhaLiberacao(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT SENHALIBHASH FROM PARACAD"));
    return r.vazio() ? QString() : r.primeira().texto(u"SENHALIBHASH");
}

bool FConfereSenhaLiberacao(db::Conexao &conexao, const QString &senha)
{
    return !senha.isEmpty() && FConfereSenha(senha, FHashSenhaLiberacao(conexao));
}

} // namespace seguranca
