#include "shell/texto/FormatoNumero.h"

#include <QStringList>

#include <algorithm>

namespace shell {

namespace {

constexpr QChar kSeparadorDecimal = u',';
constexpr QChar kSeparadorMilhar = u'.';

bool abreAspas(QChar c)
{
    return c == u'\'' || c == u'"';
}

// The sections of the mask, split at the ';' that stand outside quotes.
QStringList secoes(const QString &mascara)
{
    QStringList lista;
    QString atual;
    QChar aspas;
    for (const QChar c : mascara) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
        } else if (abreAspas(c)) {
            aspas = c;
        } else if (c == u';') {
            lista << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    lista << atual;
    return lista;
}

struct Analise
{
    int inteiras = 0;             // digit places before the decimal point
    int decimais = 0;             // digit places after it
    int inteirasObrigatorias = 0; // from the first integer "0" on
    int decimaisObrigatorias = 0; // up to the last decimal "0"
    bool milhar = false;
};

Analise analisa(const QString &secao)
{
    Analise a;
    QChar aspas;
    bool ponto = false;
    int primeiroZero = -1;
    for (const QChar c : secao) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            continue;
        }
        if (abreAspas(c)) {
            aspas = c;
        } else if (c == u'#' || c == u'0') {
            if (!ponto) {
                if (c == u'0' && primeiroZero < 0)
                    primeiroZero = a.inteiras;
                ++a.inteiras;
            } else {
                ++a.decimais;
                if (c == u'0')
                    a.decimaisObrigatorias = a.decimais;
            }
        } else if (c == u'.') {
            ponto = true;
        } else if (c == u',') {
            a.milhar = true;
        }
    }
    a.inteirasObrigatorias = primeiroZero < 0 ? 0 : a.inteiras - primeiroZero;
    return a;
}

// Writes the section with `valor` (zero or more, already rounded to the section's decimals).
QString aplica(const QString &secao, const Analise &a, const Decimal &valor, bool sinal)
{
    const QString texto = valor.texto(a.decimais);
    const qsizetype ponto = texto.indexOf(u'.');
    QString inteiros = ponto < 0 ? texto : texto.left(ponto);
    const QString decimais = ponto < 0 ? QString() : texto.mid(ponto + 1);
    if (inteiros == u"0")
        inteiros.clear();
    if (inteiros.size() < a.inteirasObrigatorias)
        inteiros.prepend(QString(a.inteirasObrigatorias - inteiros.size(), u'0'));
    const int nInteiros = int(inteiros.size());

    // Decimals are written up to the last "0" place, and further while significant.
    int nDecimais = a.decimaisObrigatorias;
    for (int j = a.decimais; j > nDecimais; --j) {
        if (decimais[j - 1] != u'0') {
            nDecimais = j;
            break;
        }
    }

    QString r;
    if (sinal)
        r += u'-';
    const auto poeInteiro = [&](int lugar) {
        r += inteiros[nInteiros - 1 - lugar];
        if (a.milhar && lugar > 0 && lugar % 3 == 0)
            r += kSeparadorMilhar;
    };
    // Digits above the mask's places go at its first place.
    const auto poeInteirosDesde = [&](int lugar) {
        for (int p = nInteiros - 1; p >= lugar; --p)
            poeInteiro(p);
    };

    QChar aspas;
    bool pontoVisto = false;
    int lugarInteiro = 0;
    int lugarDecimal = 0;
    for (const QChar c : secao) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            else
                r += c;
            continue;
        }
        if (abreAspas(c)) {
            aspas = c;
        } else if (c == u'#' || c == u'0') {
            if (!pontoVisto) {
                const int lugar = a.inteiras - 1 - lugarInteiro;
                if (lugarInteiro == 0)
                    poeInteirosDesde(lugar);
                else if (lugar < nInteiros)
                    poeInteiro(lugar);
                ++lugarInteiro;
            } else {
                ++lugarDecimal;
                if (lugarDecimal <= nDecimais)
                    r += decimais[lugarDecimal - 1];
            }
        } else if (c == u'.') {
            if (!pontoVisto) {
                pontoVisto = true;
                if (a.inteiras == 0)
                    poeInteirosDesde(0);
                if (nDecimais > 0)
                    r += kSeparadorDecimal;
            }
        } else if (c != u',') {
            r += c;
        }
    }
    if (a.inteiras == 0 && !pontoVisto)
        poeInteirosDesde(0);
    return r;
}

QString textoGeral(const Decimal &valor)
{
    QString t = valor.normalizado().texto();
    t.replace(u'.', kSeparadorDecimal);
    return t;
}

} // namespace

QString formataMascara(const QString &mascara, const Decimal &valor)
{
    const QStringList lista = secoes(mascara);
    const auto temSecao = [&](int i) { return i < lista.size() && !lista[i].isEmpty(); };
    if (!temSecao(0))
        return textoGeral(valor);

    int indice = valor.zero() ? 2 : (valor.negativo() ? 1 : 0);
    if (!temSecao(indice))
        indice = 0;
    Analise a = analisa(lista[indice]);
    Decimal arredondado = valor.abs().arredondado(a.decimais);
    bool sinal = indice == 0 && valor.negativo();
    if (arredondado.zero() && !valor.zero()) {
        // What rounds to nothing is written as zero, without a sign.
        indice = temSecao(2) ? 2 : 0;
        a = analisa(lista[indice]);
        arredondado = Decimal();
        sinal = false;
    }
    return aplica(lista[indice], a, arredondado, sinal);
}

QString FTextoNumero(const Decimal &valor, int casas)
{
    return FTextoNumero(valor, casas, casas);
}

QString FTextoNumero(const Decimal &valor, int casas, int minimo)
{
    minimo = std::clamp(minimo, 0, std::max(casas, 0));
    return formataMascara(casas > 0 ? QStringLiteral("#,##0.") + QString(minimo, QLatin1Char('0')) +
                                          QString(casas - minimo, QLatin1Char('#'))
                                    : QStringLiteral("#,##0"),
                          valor);
}

} // namespace shell
