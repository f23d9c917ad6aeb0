#include "nfe/servicos/LogNFe.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace nfe {

namespace {

QMutex &mutexGlobal()
{
    static QMutex m;
    return m;
}

std::unique_ptr<TLog> &logGlobal()
{
    static std::unique_ptr<TLog> l;
    return l;
}

} // namespace

TLog::TLog(QString nome, QString pasta, bool ativo)
    : m_nome(std::move(nome)), m_pasta(std::move(pasta)), m_ativo(ativo)
{
    if (m_ativo) {
        QDir().mkpath(m_pasta);
        escreve("INFO  ", QString(), QStringLiteral("**** Log iniciado ****"));
    }
}

TLog::~TLog()
{
    if (m_ativo)
        escreve("INFO  ", QString(), QStringLiteral("**** Log finalizado ****"));
}

QString TLog::arquivo(const QDate &quando) const
{
    return QDir(m_pasta).filePath(QStringLiteral("Log") + m_nome +
                                  quando.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt"));
}

void TLog::PInfo(const QString &classe, const QString &texto)
{
    escreve("INFO  ", classe, texto);
}
void TLog::PErro(const QString &classe, const QString &texto)
{
    escreve("ERRO  ", classe, texto);
}

void TLog::escreve(const char *nivel, const QString &classe, const QString &texto)
{
    if (!m_ativo)
        return;
    QString limpo = texto;
    limpo.replace(QLatin1String("\r\n"), QLatin1String(" "));
    limpo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    limpo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QDateTime agora = QDateTime::currentDateTime();
    const QString linha = agora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') +
                          QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())) +
                          QLatin1Char(' ') + QLatin1String(nivel) + QStringLiteral(" [") + classe +
                          QStringLiteral("] ") + limpo + QLatin1Char('\n');
    const QByteArray bytes = linha.toUtf8();
    QMutexLocker trava(&m_escrita);
    QFile f(arquivo(agora.date()));
    // A log that cannot be written must not stop the document it reports on.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(bytes);
}

void PIniciaLog(const QString &nome, const QString &chave, const QString &pasta)
{
    QMutexLocker trava(&mutexGlobal());
    if (logGlobal())
        return;
    const QString destino =
        pasta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : pasta;
    logGlobal() = std::make_unique<TLog>(nome, destino, chave.trimmed().toUpper() == QLatin1String("S"));
}

TLog &FRetornaLog()
{
    QMutexLocker trava(&mutexGlobal());
    if (!logGlobal())
        throw shell::ErroNegocio(QStringLiteral("Log não inicializado"));
    return *logGlobal();
}

void PFinalizaLog()
{
    QMutexLocker trava(&mutexGlobal());
    logGlobal().reset();
}

QString PParamLogNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado existe = conexao.consultar(
        QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PARANFE' "
                       "AND RDB$FIELD_NAME = 'LOG'"));
    if (existe.vazio())
        return QStringLiteral("N");
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT LOG FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return QStringLiteral("N");
    const QString v = r.primeira().texto(u"LOG").trimmed();
    return v.isEmpty() ? QStringLiteral("N") : v;
}

} // namespace nfe
