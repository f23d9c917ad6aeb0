#include "nfe/servicos/FuncoesNFe.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QFile>
#include <QSaveFile>

namespace nfe {

QString FDireitaNFe(const QString &s, int n)
{
    if (n <= 0)
        return {};
    return s.right(n).rightJustified(n, QLatin1Char(' '));
}

QString FEspacosNFe(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString FSomenteNumerosNFe(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

Decimal FTruncaDecimaisNFe(const Decimal &valor, int casas)
{
    return valor.arredondado(casas < 0 ? 0 : casas, Decimal::Arredondamento::Truncar);
}

QString FZerosEsquerdaNFe(const QString &s, int n)
{
    if (n <= 0)
        return {};
    return s.trimmed().right(n).rightJustified(n, QLatin1Char('0'));
}

QByteArray FSemDeclaracaoXml(const QByteArray &documento)
{
    QByteArray t = documento.trimmed();
    if (t.startsWith("\xEF\xBB\xBF"))
        t = t.mid(3).trimmed();
    if (t.startsWith("<?xml")) {
        const qsizetype fim = t.indexOf("?>");
        if (fim >= 0)
            t = t.mid(fim + 2).trimmed();
    }
    return t;
}

QByteArray FNfeProc(const QByteArray &nfeAssinada, const QByteArray &protNFe)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"2.00\">" +
           FSemDeclaracaoXml(nfeAssinada) + FSemDeclaracaoXml(protNFe) + "</nfeProc>";
}

void PRemoveXmlnsVazio(const QString &nomeArquivo)
{
    QFile entrada(nomeArquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nomeArquivo, entrada.errorString()));
    QByteArray bytes = entrada.readAll();
    entrada.close();
    const qsizetype antes = bytes.size();
    bytes.replace(QByteArrayLiteral("xmlns=\"\""), QByteArray());
    if (bytes.size() == antes)
        return;
    // Written beside and renamed over: a failure half-way leaves the old file whole.
    QSaveFile saida(nomeArquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nomeArquivo, saida.errorString()));
}

} // namespace nfe
