#include "Esquema.h"

#include <QRegularExpression>

#include <algorithm>

namespace dbupdate {

Esquema::Local Esquema::localDoSql(const QString &sql)
{
    // The first that matches, in this order: a column is named only by the forms that name one.
    static const auto forma = [](const char *padrao) {
        return QRegularExpression(QLatin1String(padrao), QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression formas[] = {
        forma(R"re(^\s*ALTER\s+TABLE\s+"?(\w+)"?\s+(?:ADD|ALTER|DROP)\s+(?:COLUMN\s+)?"?(\w+))re"),
        forma(R"re(^\s*UPDATE\s+"?(\w+)"?\s+SET\s+"?(\w+))re"),
        forma(R"re(^\s*(?:CREATE|ALTER|RECREATE)\s+TABLE\s+"?(\w+))re"),
        forma(R"re(^\s*CREATE\s+(?:UNIQUE\s+|ASC\w*\s+|DESC\w*\s+)*INDEX\s+\S+\s+ON\s+"?(\w+))re"),
        forma(R"re(^\s*(?:CREATE|ALTER|RECREATE)(?:\s+OR\s+ALTER)?\s+TRIGGER\s+\S+\s+FOR\s+"?(\w+))re"),
        forma(R"re(^\s*(?:INSERT\s+INTO|DELETE\s+FROM|UPDATE\s+OR\s+INSERT\s+INTO)\s+"?(\w+))re"),
    };
    static const QStringList naoSaoColunas = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                              QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                              QStringLiteral("CHECK")};
    for (const QRegularExpression &f : formas) {
        const QRegularExpressionMatch m = f.match(sql);
        if (!m.hasMatch())
            continue;
        Local l{m.captured(1).toUpper(), m.lastCapturedIndex() >= 2 ? m.captured(2).toUpper() : QString()};
        if (naoSaoColunas.contains(l.campo))
            l.campo.clear();
        return l;
    }
    return {};
}

Esquema::Esquema(db::Conexao &conexao) : m_conexao(conexao) {}

QString identificadorCitado(const QString &nome)
{
    QString n = nome;
    while (n.endsWith(QLatin1Char(' ')))
        n.chop(1);
    const bool controle =
        std::any_of(n.cbegin(), n.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (n.isEmpty() || n.size() > 31 || controle)
        throw db::ErroUso(QStringLiteral("Nome inválido para a atualização da base de dados: %1").arg(nome));
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool Esquema::conta(const QString &sql, const QString &p1, const QString &p2) const
{
    db::Comando c = m_conexao.preparar(sql);
    c.bind(u"P1", p1.trimmed().toUpper());
    if (c.temParametro(u"P2"))
        c.bind(u"P2", p2.trimmed().toUpper());
    return c.executar().primeira().inteiro(u"TOTAL") > 0;
}

bool Esquema::existeTabela(const QString &tabela) const
{
    return conta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :P1"),
                 tabela);
}

bool Esquema::existeCampo(const QString &tabela, const QString &campo) const
{
    return conta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$RELATION_FIELDS "
                                "WHERE RDB$RELATION_NAME = :P1 AND RDB$FIELD_NAME = :P2"),
                 tabela, campo);
}

bool Esquema::existeIndice(const QString &indice) const
{
    return conta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$INDICES WHERE RDB$INDEX_NAME = :P1"),
                 indice);
}

bool Esquema::existeDominio(const QString &dominio) const
{
    return conta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :P1"),
                 dominio);
}

bool Esquema::existeGerador(const QString &gerador) const
{
    return conta(
        QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :P1"),
        gerador);
}

bool Esquema::existeProcedimento(const QString &procedimento) const
{
    return conta(
        QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :P1"),
        procedimento);
}

bool Esquema::existeGatilho(const QString &gatilho) const
{
    return conta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :P1"),
                 gatilho);
}

bool Esquema::existeRestricao(const QString &restricao) const
{
    return conta(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$RELATION_CONSTRAINTS "
                                "WHERE RDB$CONSTRAINT_NAME = :P1"),
                 restricao);
}

void Esquema::dominio(const QString &nome, const QString &definicao)
{
    m_local = {};
    if (!existeDominio(nome))
        m_conexao.executarDireto(QStringLiteral("CREATE DOMAIN %1 AS %2").arg(nome, definicao));
}

void Esquema::tabela(const QString &nome, const QString &corpo)
{
    m_local = {nome.trimmed().toUpper(), {}};
    if (!existeTabela(nome))
        m_conexao.executarDireto(QStringLiteral("CREATE TABLE %1 (%2)").arg(nome, corpo));
}

void Esquema::tabela(const QString &nome, const QString &chave, std::initializer_list<Coluna> colunas)
{
    tabela(nome, chave);
    campos(nome, colunas);
}

void Esquema::campos(const QString &tabela, std::initializer_list<Coluna> colunas)
{
    for (const Coluna &c : colunas)
        campo(tabela, QLatin1String(c.nome), QLatin1String(c.tipo),
              c.padrao ? QString::fromLatin1(c.padrao) : QString());
}

void Esquema::semeia(db::Conexao &conexao, const QString &tabela, const QString &colunas,
                     const QString &valores)
{
    conexao.executarDireto(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM RDB$DATABASE "
                                          "WHERE NOT EXISTS (SELECT 1 FROM %1)")
                               .arg(tabela, colunas, valores));
}

void Esquema::campo(const QString &tabela, const QString &campo, const QString &tipo, const QString &padrao,
                    bool naoNulo)
{
    m_local = {tabela.trimmed().toUpper(), campo.trimmed().toUpper()};
    if (!existeCampo(tabela, campo)) {
        QString sql = QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, campo, tipo);
        if (!padrao.isEmpty())
            sql += QStringLiteral(" DEFAULT ") + padrao;
        if (naoNulo)
            sql += QStringLiteral(" NOT NULL");
        m_conexao.executarDireto(sql);
    }
    // Also on a rerun: the data part of an earlier, failed run may not have happened.
    if (!padrao.isEmpty()) {
        m_preenchimentos
            << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(tabela, campo, padrao);
        m_locaisPreenchimentos.push_back(m_local);
    }
}

void Esquema::indice(const QString &nome, const QString &tabela, const QString &colunas, bool unico)
{
    m_local = {tabela.trimmed().toUpper(), {}};
    if (!existeIndice(nome))
        m_conexao.executarDireto(
            QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nome, tabela, colunas));
}

void Esquema::chavePrimaria(const QString &tabela, const QString &restricao, const QString &colunas)
{
    m_local = {tabela.trimmed().toUpper(), {}};
    if (!existeRestricao(restricao))
        m_conexao.executarDireto(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
                                     .arg(tabela, restricao, colunas));
}

void Esquema::gerador(const QString &nome, qint64 valorInicial)
{
    m_local = {};
    if (!existeGerador(nome))
        m_conexao.executarDireto(
            QStringLiteral("CREATE SEQUENCE %1 START WITH %2").arg(nome).arg(valorInicial));
}

void Esquema::excecao(const QString &nome, const QString &mensagem)
{
    m_local = {};
    QString texto = mensagem;
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    m_conexao.executarDireto(QStringLiteral("CREATE OR ALTER EXCEPTION %1 '%2'").arg(nome, texto));
}

void Esquema::psql(const QString &texto)
{
    m_local = localDoSql(texto);
    m_conexao.executarDireto(texto);
}

void Esquema::executar(const QString &sql)
{
    m_local = localDoSql(sql);
    m_conexao.executarDireto(sql);
}

} // namespace dbupdate
