#include "shell/db/Valor.h"

#include "shell/db/Erros.h"

namespace db {

namespace {
template <class... Ts> struct Visitante : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Visitante(Ts...) -> Visitante<Ts...>;

[[noreturn]] void conversaoInvalida(const char *para)
{
    throw ErroUso(QStringLiteral("Valor do banco não pode ser lido como %1").arg(QLatin1String(para)));
}
} // namespace

QString paraTexto(const Valor &v)
{
    return std::visit(
        Visitante{
            [](std::monostate) { return QString(); },
            [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); },
            [](std::int64_t i) { return QString::number(i); },
            [](double d) { return QString::number(d, 'g', 15); },
            [](const Decimal &d) { return d.texto(); },
            [](const QString &s) { return s; },
            [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); },
            [](const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); },
            [](const QDateTime &d) { return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); },
            [](const QByteArray &b) { return QString::fromUtf8(b); },
        },
        v);
}

std::int64_t paraInteiro(const Valor &v)
{
    return std::visit(Visitante{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](bool b) -> std::int64_t { return b ? 1 : 0; },
                          [](std::int64_t i) { return i; },
                          [](double d) { return Decimal::doDouble(d).parteInteira(); },
                          [](const Decimal &d) { return d.parteInteira(); },
                          [](const QString &s) -> std::int64_t {
                              const QString t = s.trimmed();
                              if (t.isEmpty())
                                  return 0;
                              bool ok = false;
                              const qlonglong i = t.toLongLong(&ok);
                              if (!ok)
                                  conversaoInvalida("inteiro");
                              return i;
                          },
                          [](const auto &) -> std::int64_t { conversaoInvalida("inteiro"); },
                      },
                      v);
}

Decimal paraDecimal(const Valor &v)
{
    return std::visit(Visitante{
                          [](std::monostate) { return Decimal(); },
                          [](bool b) { return Decimal(b ? 1 : 0); },
                          [](std::int64_t i) { return Decimal(static_cast<long long>(i)); },
                          [](double d) { return Decimal::doDouble(d); },
                          [](const Decimal &d) { return d; },
                          [](const QString &s) {
                              if (s.trimmed().isEmpty())
                                  return Decimal();
                              auto d = Decimal::deTexto(s);
                              if (!d)
                                  conversaoInvalida("número");
                              return *d;
                          },
                          [](const auto &) -> Decimal { conversaoInvalida("número"); },
                      },
                      v);
}

double paraReal(const Valor &v)
{
    if (const auto *d = std::get_if<double>(&v))
        return *d;
    return paraDecimal(v).paraDouble();
}

QDate paraData(const Valor &v)
{
    if (ehNulo(v))
        return QDate();
    if (const auto *d = std::get_if<QDate>(&v))
        return *d;
    if (const auto *d = std::get_if<QDateTime>(&v))
        return d->date();
    if (const auto *s = std::get_if<QString>(&v))
        return QDate::fromString(s->trimmed(), QStringLiteral("dd/MM/yyyy"));
    conversaoInvalida("data");
}

QTime paraHora(const Valor &v)
{
    if (ehNulo(v))
        return QTime();
    if (const auto *t = std::get_if<QTime>(&v))
        return *t;
    if (const auto *d = std::get_if<QDateTime>(&v))
        return d->time();
    if (const auto *s = std::get_if<QString>(&v))
        return QTime::fromString(s->trimmed());
    conversaoInvalida("hora");
}

QDateTime paraDataHora(const Valor &v)
{
    if (ehNulo(v))
        return QDateTime();
    if (const auto *d = std::get_if<QDateTime>(&v))
        return *d;
    if (const auto *d = std::get_if<QDate>(&v))
        return QDateTime(*d, QTime(0, 0));
    conversaoInvalida("data e hora");
}

QByteArray paraBytes(const Valor &v)
{
    if (ehNulo(v))
        return QByteArray();
    if (const auto *b = std::get_if<QByteArray>(&v))
        return *b;
    return paraTexto(v).toUtf8();
}

} // namespace db
