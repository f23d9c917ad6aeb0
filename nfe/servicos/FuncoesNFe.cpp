#include "nfe/servicos/FuncoesNFe.h"

namespace nfe {

QString FSomenteNumerosNFe(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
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

} // namespace nfe
