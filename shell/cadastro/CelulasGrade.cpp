#include "CelulasGrade.h"

#include "shell/texto/Decimal.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace shell {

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
    const qsizetype ponto = mascara.indexOf(u'.');
    const int decimais = ponto < 0 ? 0 : int(mascara.size() - ponto - 1);
    const std::optional<Decimal> valor = FLeNumeroDigitado(texto, decimais);
    if (!valor)
        return std::nullopt;
    return formataMascara(mascara, *valor);
}

} // namespace shell
