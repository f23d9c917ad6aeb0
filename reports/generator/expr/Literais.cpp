#include "reports/generator/expr/Literais.h"

#include <cmath>

namespace relatorios::expr {

namespace {
const QDate kBase(1899, 12, 30);
}

double FDiasDoValor(const db::Valor &v)
{
    if (const auto *d = std::get_if<QDate>(&v))
        return double(kBase.daysTo(*d));
    if (const auto *dh = std::get_if<QDateTime>(&v))
        return double(kBase.daysTo(dh->date())) + dh->time().msecsSinceStartOfDay() / 86400000.0;
    if (const auto *h = std::get_if<QTime>(&v))
        return h->msecsSinceStartOfDay() / 86400000.0;
    return 0;
}

QDateTime FDataHoraDosDias(double dias)
{
    const auto inteiro = qint64(std::floor(dias));
    const int ms = int(std::llround((dias - double(inteiro)) * 86400000.0));
    return QDateTime(kBase.addDays(inteiro), QTime(0, 0)).addMSecs(ms);
}

QString FMascaraDataHora(QString m)
{
    m.replace(QLatin1String("mm"), QLatin1String("MM")).replace(QLatin1String("nn"), QLatin1String("mm"));
    return m;
}

PExpressao FLiteralDoValor(const db::Valor &v, std::size_t tipoVazio)
{
    const bool nulo = db::ehNulo(v);
    const std::size_t tipo = nulo ? tipoVazio : v.index();
    if (tipo == 2) { // integer
        const std::int64_t i = nulo ? 0 : std::get<std::int64_t>(v);
        if (i >= INT32_MIN && i <= INT32_MAX)
            return std::make_unique<TIntegerLiteral>(std::int32_t(i));
        return std::make_unique<TFloatLiteral>(double(i));
    }
    if (tipo == 1)
        return std::make_unique<TBooleanLiteral>(nulo ? false : std::get<bool>(v));
    if (tipo == 3 || tipo == 4)
        return std::make_unique<TFloatLiteral>(nulo ? 0.0 : db::paraReal(v));
    if (tipo == 6 || tipo == 7 || tipo == 8)
        return std::make_unique<TDateTimeLiteral>(nulo ? 0.0 : FDiasDoValor(v));
    return std::make_unique<TStringLiteral>(nulo ? QString() : db::paraTexto(v));
}

} // namespace relatorios::expr
