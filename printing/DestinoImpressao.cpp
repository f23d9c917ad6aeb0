#include "printing/DestinoImpressao.h"

#include "platform/ProcessoFilho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <optional>

#include <unistd.h>

namespace impressao {

namespace {

struct FilasFixas
{
    QStringList filas;
    QString padrao;
};
std::optional<FilasFixas> &filasFixas()
{
    static std::optional<FilasFixas> f;
    return f;
}

Executor &executorAtual()
{
    static Executor e;
    return e;
}

QString saidaDe(const QString &programa, const QStringList &args)
{
    QProcess p;
    platform::preparaProcessoFilho(p);
    p.start(programa, args);
    if (!p.waitForStarted(3000) || !p.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool nomeDeFilaValido(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@-]*$"));
    return re.match(nome).hasMatch();
}

} // namespace

Destino resolvePorta(const QString &portaBruta)
{
    const QString porta = portaBruta.trimmed();
    Destino d;
    if (porta.isEmpty()) {
        d.fila = filaDaImpressoraPadrao();
        if (!d.fila.isEmpty())
            d.tipo = Destino::Fila;
        return d;
    }
    static const QRegularExpression lpt(QStringLiteral("^LPT([1-9]):?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression com(QStringLiteral("^COM([1-4]):?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (auto m = lpt.match(porta); m.hasMatch()) {
        d.tipo = Destino::Dispositivo;
        d.caminho = QStringLiteral("/dev/lp%1").arg(m.captured(1).toInt() - 1);
        return d;
    }
    if (auto m = com.match(porta); m.hasMatch()) {
        d.tipo = Destino::Dispositivo;
        d.caminho = QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
        return d;
    }
    if (QDir::isAbsolutePath(porta)) {
        d.tipo = Destino::Dispositivo;
        d.caminho = QDir::cleanPath(porta);
        return d;
    }
    // A queue name reaches "lp" only when the workstation knows it.
    if (nomeDeFilaValido(porta) && filasConhecidas().contains(porta)) {
        d.tipo = Destino::Fila;
        d.fila = porta;
    }
    return d;
}

QStringList filasConhecidas()
{
    if (filasFixas())
        return filasFixas()->filas;
    QStringList r;
    const QString saida = saidaDe(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    for (const QString &l : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        r << l.trimmed();
    return r;
}

QString filaPadrao()
{
    if (filasFixas())
        return filasFixas()->padrao;
    // "system default destination: NAME"
    const QString saida = saidaDe(QStringLiteral("lpstat"), {QStringLiteral("-d")});
    const qsizetype p = saida.lastIndexOf(QLatin1Char(':'));
    return p < 0 ? QString() : saida.mid(p + 1).trimmed();
}

QString filaDaImpressoraPadrao()
{
    const QStringList filas = filasConhecidas();
    const QString padrao = filaPadrao();
    // CUPS sets no default by itself: without one the first queue prints.
    if (filas.contains(padrao))
        return padrao;
    return filas.isEmpty() ? QString() : filas.front();
}

void defineFilasConhecidas(const QStringList &filas, const QString &padrao)
{
    filasFixas() = FilasFixas{filas, padrao};
}

void limpaFilasConhecidas()
{
    filasFixas().reset();
}

Executor defineExecutor(Executor e)
{
    Executor anterior = std::move(executorAtual());
    executorAtual() = std::move(e);
    return anterior;
}

bool executa(const QString &programa, const QStringList &argumentos)
{
    if (executorAtual())
        return executorAtual()(programa, argumentos);
    QProcess p;
    platform::preparaProcessoFilho(p);
    p.start(programa, argumentos);
    if (!p.waitForStarted(5000))
        return false;
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool enviaArquivo(const Destino &destino, const QString &arquivo)
{
    switch (destino.tipo) {
    case Destino::Dispositivo: {
        QFile origem(arquivo), alvo(destino.caminho);
        if (!origem.open(QIODevice::ReadOnly) || !alvo.open(QIODevice::WriteOnly))
            return false;
        const QByteArray b = origem.readAll();
        return alvo.write(b) == b.size();
    }
    case Destino::Fila:
        return executa(QStringLiteral("lp"), {QStringLiteral("-d"), destino.fila, QStringLiteral("-o"),
                                              QStringLiteral("raw"), QStringLiteral("--"), arquivo});
    case Destino::Invalido:
        break;
    }
    return false;
}

QString pastaTemporaria()
{
    const QString pasta = QDir::tempPath() + QStringLiteral("/corvane-impressao-%1").arg(getuid());
    QDir().mkpath(pasta);
    const QFileInfo info(pasta);
    // Someone else's folder (or a link planted there) is never used.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid())
        return QString();
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pasta;
}

QString novoArquivoTemporario(const QString &prefixo, const QString &extensao)
{
    const QString pasta = pastaTemporaria();
    if (pasta.isEmpty())
        return QString();
    QTemporaryFile t(pasta + QLatin1Char('/') + prefixo + QStringLiteral("-XXXXXX") + extensao);
    t.setAutoRemove(false);
    if (!t.open())
        return QString();
    return t.fileName();
}

} // namespace impressao
