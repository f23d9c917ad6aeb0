#include "reports/generator/bandas/TextoBanda.h"

#include <QRegularExpression>

namespace relatorios::bandas {

namespace {

bool quebra(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t');
}

void quebraParte(const QString &parte, int largura, QStringList &linhas)
{
    qsizetype inicio = 0, ultimaQuebra = -1;
    QChar aspas;
    for (qsizetype i = 0; i < parte.size(); ++i) {
        const QChar c = parte[i];
        if (aspas.isNull() && i - inicio + 1 > largura && ultimaQuebra >= inicio) {
            linhas << parte.mid(inicio, ultimaQuebra + 1 - inicio);
            inicio = ultimaQuebra + 1;
            ultimaQuebra = -1;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            if (aspas.isNull())
                aspas = c;
            else if (aspas == c)
                aspas = QChar();
        } else if (aspas.isNull() && quebra(c)) {
            ultimaQuebra = i;
        }
    }
    linhas << parte.mid(inicio);
}

} // namespace

QStringList FQuebraTexto(const QString &texto, int largura)
{
    QStringList linhas;
    static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\r|\n"));
    for (const QString &parte : texto.split(fimDeLinha))
        quebraParte(parte, std::max(largura, 1), linhas);
    return linhas;
}

void PPosicionaTexto(QStringList &linhas, int linha, int coluna, int altura, int largura, bool direita,
                     const QString &texto)
{
    const int primeira = linha - 1;
    if (primeira < 0 || primeira >= linhas.size() || largura <= 0 || coluna < 1)
        return;
    const QStringList pedacos = FQuebraTexto(texto, largura);
    for (int i = 0; i < pedacos.size() && i < altura && primeira + i < linhas.size(); ++i) {
        QString pedaco = pedacos[i];
        if (direita)
            pedaco = (QString(largura, QLatin1Char(' ')) + pedaco).right(largura);
        QString &destino = linhas[primeira + i];
        for (int j = 0; j < pedaco.size() && j < largura; ++j) {
            const int posicao = coluna - 1 + j;
            if (posicao >= destino.size())
                break;
            destino[posicao] = pedaco[j];
        }
    }
}

} // namespace relatorios::bandas
