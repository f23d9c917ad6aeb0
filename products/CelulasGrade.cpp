#include "CelulasGrade.h"

#include "shell/texto/Decimal.h"
#include "shell/texto/FormatoNumero.h"

namespace produtos {

bool FTextoMarcado(const QString &texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t.isEmpty())
        return false;
    const QChar c = t.at(0);
    return c == u'*' || c == u'S' || c == u'T' || c == u'Y';
}

QString FTextoMarcacao(bool marcada)
{
    return marcada ? QStringLiteral("S") : QStringLiteral("N");
}

std::optional<QString> FNormalizaNumeroGrade(const QString &texto, const QString &mascara)
{
    const QString t = texto.trimmed();
    qsizetype corte = t.lastIndexOf(u',');
    if (corte < 0)
        corte = t.lastIndexOf(u'.');
    QString inteira = corte < 0 ? t : t.left(corte);
    QString decimais = corte < 0 ? QString() : t.mid(corte + 1);
    for (QString *parte : {&inteira, &decimais}) {
        parte->remove(u',');
        parte->remove(u'.');
    }
    const QString junto = decimais.isEmpty() ? inteira : inteira + u',' + decimais;
    const std::optional<Decimal> valor = Decimal::deTexto(junto);
    if (!valor)
        return std::nullopt;
    return shell::formataMascara(mascara, *valor);
}

} // namespace produtos
