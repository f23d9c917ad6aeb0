#include "registers/CidadeImportada.h"

#include "shell/cadastro/CodigoNovo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace cadastros {

namespace {

QString primeiroCodigo(const db::Resultado &r)
{
    return r.vazio() ? QString() : r.primeira().texto(u"CODCIDADE").trimmed();
}

} // namespace

QString PGravaCidadeMunicipio(db::Conexao &conexao, const QString &codMunicipio, const QString &cidade,
                              const QString &uf)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaCidadeMunicipio"));
    const QString municipio = codMunicipio.trimmed().left(7), nome = cidade.trimmed(), estado = uf.trimmed();
    if (!municipio.isEmpty()) {
        const QString c = primeiroCodigo(
            conexao.consultar(QStringLiteral("SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE CODMUNICIPIO = :M "
                                             "ORDER BY CODCIDADE"),
                              {{QStringLiteral("M"), municipio}}));
        if (!c.isEmpty())
            return c;
    }
    if (nome.isEmpty() || estado.isEmpty())
        return {};
    const db::ListaParametros local{{QStringLiteral("C"), nome}, {QStringLiteral("E"), estado}};
    const QString existente = primeiroCodigo(conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE CIDADE = :C AND ESTADO = :E ORDER BY CODCIDADE"),
        local));
    if (!existente.isEmpty()) {
        if (!municipio.isEmpty())
            conexao.executar(
                QStringLiteral("UPDATE CIDADES SET CODMUNICIPIO = :M WHERE CIDADE = :C AND ESTADO = :E"),
                {{QStringLiteral("M"), municipio},
                 {QStringLiteral("C"), nome},
                 {QStringLiteral("E"), estado}});
        return existente;
    }
    return shell::insereComCodigoNovo(
        [&] {
            const db::Resultado r =
                conexao.consultar(QStringLiteral("SELECT MAX(CODCIDADE) AS U FROM CIDADES"));
            const qint64 maior = r.vazio() ? 0 : r.primeira().texto(u"U").trimmed().toLongLong();
            return shell::FZeroEsquerda(QString::number(maior + 1), 5);
        },
        [&](const QString &codigo) {
            conexao.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                            "VALUES (:K, :C, :E, :M)"),
                             {{QStringLiteral("K"), codigo},
                              {QStringLiteral("C"), nome.left(30)},
                              {QStringLiteral("E"), estado.left(2)},
                              {QStringLiteral("M"), municipio}});
        });
}

} // namespace cadastros
