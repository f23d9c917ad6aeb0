#include "billing/faturamento/DadosFatura.h"

namespace faturamento {

QString FTextoCurto(const Decimal &valor)
{
    QString t = valor.normalizado().texto();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

} // namespace faturamento
