#include "Estatisticas.h"

#include "Esquema.h"
#include "shell/db/Erros.h"

#include <cmath>
#include <map>

namespace dbupdate {

namespace {

struct IndiceTabela
{
    QString tabela, indice;
    bool chave = false; // the table's primary key
};

std::vector<IndiceTabela> indicesDasTabelas(db::Conexao &c)
{
    std::vector<IndiceTabela> lista;
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT TRIM(I.RDB$RELATION_NAME) AS TABELA, TRIM(I.RDB$INDEX_NAME) AS INDICE, "
                       "IIF(RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY', 1, 0) AS CHAVE FROM RDB$INDICES I "
                       "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME "
                       "LEFT JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                       "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
                       "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 AND I.RDB$EXPRESSION_BLR IS NULL "
                       "ORDER BY 1, 3 DESC, 2"));
    for (const db::Linha &l : r)
        lista.push_back({l.texto(u"TABELA"), l.texto(u"INDICE"), l.inteiro(u"CHAVE") == 1});
    return lista;
}

// The engine's distinct keys of a unique index after its recompute are the table's rows.
std::int64_t linhasPelaChave(db::Conexao &c, const QString &indice)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT RDB$STATISTICS AS S FROM RDB$INDICES WHERE RDB$INDEX_NAME = :PI"),
                    {{QStringLiteral("PI"), indice}});
    if (r.vazio() || r.primeira().nulo(u"S"))
        return 0;
    const double s = r.primeira().real(u"S");
    return s > 0 ? std::int64_t(std::llround(1.0 / s)) : 0;
}

bool recalcula(db::Conexao &c, const QString &indice)
{
    try {
        // The name comes from the catalogue, quoted as an identifier.
        c.executarDireto(QStringLiteral("SET STATISTICS INDEX \"%1\"")
                             .arg(QString(indice).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
        return true;
    } catch (const db::ErroBanco &) {
        return false;
    }
}

std::map<QString, std::int64_t> linhasRegistradas(db::Conexao &c)
{
    std::map<QString, std::int64_t> m;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT TABELA, LINHAS FROM %1").arg(QLatin1String(TabelaEstatisticas))))
        m[l.texto(u"TABELA").trimmed()] = l.inteiro(u"LINHAS");
    return m;
}

void registra(db::Conexao &c, const QString &tabela, std::int64_t linhas)
{
    c.executar(QStringLiteral("UPDATE OR INSERT INTO %1 (TABELA, LINHAS, CALCULADO) VALUES (:PT, :PL, "
                              "CURRENT_TIMESTAMP) MATCHING (TABELA)")
                   .arg(QLatin1String(TabelaEstatisticas)),
               {{QStringLiteral("PT"), tabela}, {QStringLiteral("PL"), linhas}});
}

void exigeSemTransacao(db::Conexao &c)
{
    if (c.emTransacao())
        throw db::ErroUso(
            QStringLiteral("As estatísticas dos índices não são recalculadas dentro de uma transação."));
}

// Every index of the table's list, its key first; its rows recorded when it has a key.
void recalculaTabela(db::Conexao &c, const std::vector<IndiceTabela> &indices, const QString &tabela,
                     bool comRegistro)
{
    std::int64_t linhas = -1;
    for (const IndiceTabela &i : indices) {
        if (i.tabela != tabela)
            continue;
        if (recalcula(c, i.indice) && i.chave)
            linhas = linhasPelaChave(c, i.indice);
    }
    if (comRegistro && linhas >= 0)
        registra(c, tabela, linhas);
}

} // namespace

QStringList PRecalculaEstatisticas(db::Conexao &conexao, const QStringList &tabelas)
{
    exigeSemTransacao(conexao);
    const std::vector<IndiceTabela> indices = indicesDasTabelas(conexao);
    const bool comRegistro = Esquema(conexao).existeTabela(QLatin1String(TabelaEstatisticas));
    QStringList feitas;
    for (const IndiceTabela &i : indices)
        if (!feitas.contains(i.tabela) && (tabelas.isEmpty() || tabelas.contains(i.tabela)))
            feitas << i.tabela;
    for (const QString &t : feitas)
        recalculaTabela(conexao, indices, t, comRegistro);
    return feitas;
}

CrescimentoTabelas PRecalculaTabelasCrescidas(db::Conexao &conexao, double fracao, std::int64_t minimoLinhas)
{
    CrescimentoTabelas r;
    if (conexao.emTransacao()) {
        r.recusado = true;
        return r;
    }
    if (!Esquema(conexao).existeTabela(QLatin1String(TabelaEstatisticas)))
        return r;
    const std::vector<IndiceTabela> indices = indicesDasTabelas(conexao);
    const std::map<QString, std::int64_t> antes = linhasRegistradas(conexao);
    for (const IndiceTabela &i : indices) {
        if (!i.chave || !recalcula(conexao, i.indice))
            continue;
        const std::int64_t agora = linhasPelaChave(conexao, i.indice);
        const auto a = antes.find(i.tabela);
        const bool cresceu = agora >= minimoLinhas &&
                             (a == antes.end() || double(agora) >= double(a->second) * (1.0 + fracao));
        if (!cresceu)
            continue;
        recalculaTabela(conexao, indices, i.tabela, true);
        r.recalculadas << i.tabela;
    }
    return r;
}

} // namespace dbupdate
