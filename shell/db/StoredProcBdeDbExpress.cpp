#include "shell/db/StoredProcBdeDbExpress.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QRegularExpression>

namespace shell {

TStoredProcBdeDbExpress::TStoredProcBdeDbExpress(QObject *conexao)
{
    m_conexao = qobject_cast<db::Conexao *>(conexao);
    if (!m_conexao)
        throw ErroNegocio(QStringLiteral("Objeto de conexão inválido"));
}

void TStoredProcBdeDbExpress::StoredProcName(const QString &nome)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    const QString n = nome.trimmed().toUpper();
    if (!identificador.match(n).hasMatch())
        throw ErroNegocio(QStringLiteral("Procedimento '%1' não encontrado").arg(nome));
    const db::Resultado r = m_conexao->consultar(
        QStringLiteral("SELECT TRIM(RDB$PARAMETER_NAME) AS NOME, RDB$PARAMETER_TYPE AS TIPO "
                       "FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = :PNOME "
                       "ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"),
        {{QStringLiteral("PNOME"), n}});
    const db::Resultado existe = m_conexao->consultar(
        QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :PNOME"),
        {{QStringLiteral("PNOME"), n}});
    if (existe.primeira().inteiro(u"TOTAL") == 0)
        throw ErroNegocio(QStringLiteral("Procedimento '%1' não encontrado").arg(nome));
    m_nome = n;
    m_entradas.clear();
    m_saidas.clear();
    m_valores.clear();
    for (const db::Linha &l : r) {
        const QString p = l.texto(u"NOME").toUpper();
        (l.inteiro(u"TIPO") == 0 ? m_entradas : m_saidas) << p;
        m_valores[p] = db::Nulo;
    }
}

void TStoredProcBdeDbExpress::ExecProc()
{
    if (m_nome.isEmpty())
        throw ErroNegocio(QStringLiteral("Procedimento não informado"));
    QStringList marcadores;
    for (const QString &p : m_entradas)
        marcadores << QLatin1Char(':') + p;
    // Names come from the database's own description, never from outside input.
    QString sql = QStringLiteral("EXECUTE PROCEDURE ") + m_nome;
    if (!marcadores.isEmpty())
        sql += QLatin1Char('(') + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')');
    db::Comando c = m_conexao->preparar(sql);
    for (const QString &p : m_entradas)
        c.bind(p, m_valores[p]);
    const db::Resultado r = c.executar();
    if (!r.vazio())
        for (const QString &p : m_saidas)
            m_valores[p] = r.primeira().valor(p);
}

db::Valor &TStoredProcBdeDbExpress::ParamByName(const QString &nome)
{
    auto it = m_valores.find(nome.trimmed().toUpper());
    if (it == m_valores.end())
        throw ErroNegocio(QStringLiteral("Parâmetro '%1' não encontrado").arg(nome));
    return it->second;
}

} // namespace shell
