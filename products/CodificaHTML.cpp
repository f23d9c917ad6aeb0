#include "CodificaHTML.h"

#include <QList>

namespace produtos {

QString CodificaHTML(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    bool dentroDaTag = false;
    for (const char32_t c : texto.toUcs4()) {
        if (dentroDaTag) {
            r += QString::fromUcs4(&c, 1);
            if (c == U'>')
                dentroDaTag = false;
        } else if (c == U'<') {
            r += QLatin1Char('<');
            dentroDaTag = true;
        } else if (c >= 128) {
            r += QStringLiteral("&#%1;").arg(quint32(c));
        } else {
            r += QChar(char16_t(c));
        }
    }
    return r;
}

QString FValorAtributoHtml(const QString &valor)
{
    QString r = valor.toHtmlEscaped(); // &, <, > and "
    r.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return r;
}

QString FEnvolveTagHtml(const QString &tag, const QString &selecao)
{
    return QStringLiteral("<%1>%2</%1>").arg(tag, selecao);
}

QString FEnvolveCorHtml(const QString &cor, const QString &selecao)
{
    return QStringLiteral("<span style=\"color: #%1\">%2</span>").arg(FValorAtributoHtml(cor), selecao);
}

QString FEnvolveImagemHtml(const QString &url, const QString &selecao)
{
    return QStringLiteral("<img src=\"%1\">%2</img>").arg(FValorAtributoHtml(url), selecao);
}

QString FEnvolveLinkHtml(const QString &url, const QString &selecao)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(FValorAtributoHtml(url), selecao);
}

} // namespace produtos
