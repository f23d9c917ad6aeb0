#include "pdv/impressao/FontesDocumento.h"

#include "shell/db/Resultado.h"

namespace pdv {

QString FTextoValorDocumento(const db::Valor &valor)
{
    if (const auto *d = std::get_if<Decimal>(&valor))
        return d->normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
    if (const auto *f = std::get_if<double>(&valor))
        return QString::number(*f, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    if (const auto *d = std::get_if<QDate>(&valor))
        return d->toString(QStringLiteral("dd/MM/yyyy"));
    if (const auto *t = std::get_if<QDateTime>(&valor))
        return t->time() == QTime(0, 0) ? t->date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : t->toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return db::paraTexto(valor);
}

bool FValorNumerico(const db::Valor &valor)
{
    return std::holds_alternative<std::int64_t>(valor) || std::holds_alternative<double>(valor) ||
           std::holds_alternative<Decimal>(valor);
}

FonteImpressao FFonteDeResultado(const db::Resultado &r, std::set<QString> *numericas)
{
    FonteImpressao fonte;
    if (!r.colunas())
        return fonte;
    const QStringList &nomes = r.colunas()->nomes();
    for (const db::Linha &linha : r) {
        LinhaFonte l;
        for (int i = 0; i < linha.quantidade(); ++i) {
            l[nomes.at(i).toUpper()] = FTextoValorDocumento(linha.valor(i));
            if (numericas && FValorNumerico(linha.valor(i)))
                numericas->insert(nomes.at(i).toUpper());
        }
        fonte.push_back(std::move(l));
    }
    return fonte;
}

Decimal FNumeroDoTexto(const QString &texto)
{
    QString t = texto.trimmed().remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return Decimal();
    return Decimal::deTexto(t).value_or(Decimal());
}

} // namespace pdv
