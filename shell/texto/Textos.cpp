#include "shell/texto/Textos.h"

#include <QStringList>

namespace shell {

namespace {

QString semBrancosFinais(QString s)
{
    while (!s.isEmpty() && (s.back().isSpace()))
        s.chop(1);
    return s;
}

QStringList quebraLinha(const QString &linha, int largura)
{
    QStringList saida;
    QString resto = linha;
    while (resto.size() > largura) {
        // The last break character within the width: the line ends after it.
        int corte = -1;
        for (int i = largura - 1; i >= 0; --i) {
            const QChar c = resto[i];
            if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t')) {
                corte = i + 1;
                break;
            }
        }
        if (corte <= 0)
            corte = largura;
        saida << semBrancosFinais(resto.left(corte));
        resto = resto.mid(corte);
        while (resto.startsWith(QLatin1Char(' ')))
            resto.remove(0, 1);
    }
    saida << resto;
    return saida;
}

} // namespace

QString FQuebraLinhas(const QString &texto, int largura)
{
    QString t = semBrancosFinais(texto);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList saida;
    for (const QString &linha : t.split(QLatin1Char('\n')))
        saida << (largura > 0 ? quebraLinha(linha, largura) : QStringList{linha});
    return semBrancosFinais(saida.join(QLatin1Char('\n')));
}

QString FCodigoTipoProduto(const QString &letra)
{
    if (letra == QLatin1String("T"))
        return QStringLiteral("R");
    if (letra == QLatin1String("P"))
        return QStringLiteral("V");
    if (letra == QLatin1String("I") || letra == QLatin1String("S"))
        return letra;
    return {};
}

} // namespace shell
