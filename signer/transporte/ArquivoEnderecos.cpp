#include "signer/transporte/ArquivoEnderecos.h"

#include <QFile>

namespace transporte {

namespace {

const char *const kCodigos[][2] = {
    {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
    {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
    {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
    {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"},
};

} // namespace

QString FSiglaUF(const QString &uf)
{
    const QString t = uf.trimmed().toUpper();
    for (const auto &c : kCodigos)
        if (t == QLatin1String(c[1]))
            return QString::fromLatin1(c[0]);
    return t;
}

QString FCodigoDaUF(const QString &uf)
{
    const QString t = uf.trimmed().toUpper();
    for (const auto &c : kCodigos)
        if (t == QLatin1String(c[0]) || t == QLatin1String(c[1]))
            return QString::fromLatin1(c[1]);
    return {};
}

QString FUrlDoArquivoEnderecos(const QString &arquivo, const QString &servico, const QString &uf,
                               const QString &ambiente)
{
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString sigla = FSiglaUF(uf);
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList partes = linha.split(QLatin1Char(';'));
        if (partes.size() == 4 && partes[0].trimmed().compare(servico, Qt::CaseInsensitive) == 0 &&
            FSiglaUF(partes[1]) == sigla &&
            partes[2].trimmed().compare(ambiente.trimmed(), Qt::CaseInsensitive) == 0)
            return partes[3].trimmed();
    }
    return {};
}

} // namespace transporte
