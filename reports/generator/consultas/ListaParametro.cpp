#include "reports/generator/consultas/ListaParametro.h"

#include "reports/generator/consultas/Filtros.h"
#include "shell/db/Conexao.h"

namespace relatorios::consultas {

namespace {

QString identificador(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

} // namespace

db::Resultado FListaParametro(db::Conexao &conexao, const QString &parametro, const QString &tabela,
                              const QString &chave, const QString &listagem)
{
    const auto recusa = [&](const QString &motivo) {
        return ErroDefinicao(
            QStringLiteral("A lista do parâmetro %1 não foi aberta: %2").arg(parametro.trimmed(), motivo));
    };
    if (conexao.emTransacao())
        throw recusa(QStringLiteral("há uma transação de gravação em andamento."));
    // The catalogue's names have 31 characters at most: a longer one names nothing.
    if (tabela.trimmed().size() > 31)
        throw recusa(QStringLiteral("a tabela %1 não existe.").arg(tabela.trimmed()));
    for (const QString &c : {chave, listagem})
        if (c.trimmed().size() > 31)
            throw recusa(
                QStringLiteral("o campo %1 não existe na tabela %2.").arg(c.trimmed(), tabela.trimmed()));
    // Names as the engine keeps unquoted ones: upper case, trimmed.
    const db::Resultado t =
        conexao.consultar(QStringLiteral("select trim(RDB$RELATION_NAME) as NOME from RDB$RELATIONS "
                                         "where RDB$RELATION_NAME = :T and coalesce(RDB$SYSTEM_FLAG, 0) = 0"),
                          {{QStringLiteral("T"), tabela.trimmed().toUpper()}});
    if (t.vazio())
        throw recusa(QStringLiteral("a tabela %1 não existe.").arg(tabela.trimmed()));
    const QString nomeTabela = t.primeira().texto(u"NOME");
    QStringList colunas;
    for (const QString &c : {chave, listagem}) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("select trim(RDB$FIELD_NAME) as NOME from RDB$RELATION_FIELDS "
                           "where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C"),
            {{QStringLiteral("T"), nomeTabela}, {QStringLiteral("C"), c.trimmed().toUpper()}});
        if (r.vazio())
            throw recusa(QStringLiteral("o campo %1 não existe na tabela %2.").arg(c.trimmed(), nomeTabela));
        colunas << identificador(r.primeira().texto(u"NOME"));
    }
    db::Comando lista(conexao,
                      QStringLiteral("select distinct %1 as CHAVE, %2 as LISTAGEM from %3 order by 2")
                          .arg(colunas[0], colunas[1], identificador(nomeTabela)),
                      true);
    return lista.executar();
}

} // namespace relatorios::consultas
