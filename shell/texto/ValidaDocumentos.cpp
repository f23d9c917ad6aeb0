#include "shell/texto/ValidaDocumentos.h"

#include "shell/texto/Funcoes.h"

#include <initializer_list>

namespace shell {

namespace {

QString semPontuacao(QString s)
{
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('/'));
    s.remove(QLatin1Char(','));
    return s;
}

bool todosIguais(const QString &s)
{
    for (QChar c : s)
        if (c != s[0])
            return false;
    return true;
}

// Digit value at a 1-based position.
int d(const QString &s, int posicao)
{
    return FValorDigito(s[posicao - 1]);
}

// Weighted sum of the digits from a 1-based position, one weight per digit.
int soma(const QString &s, int inicio, std::initializer_list<int> pesos)
{
    int total = 0;
    int i = inicio;
    for (int p : pesos)
        total += d(s, i++) * p;
    return total;
}

int regra11(int s)
{
    const int r = s % 11;
    return r < 2 ? 0 : 11 - r;
}

// (S mod 11) with 10 read as 0.
int resto11(int s)
{
    const int r = s % 11;
    return r == 10 ? 0 : r;
}

bool prefixo(const QString &s, std::initializer_list<const char *> prefixos)
{
    for (const char *p : prefixos)
        if (s.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// The common rule: d9 by rule 11 over d1..d8 with weights 9..2.
bool padrao9(const QString &s)
{
    return s.size() == 9 && FSoDigitos(s) && d(s, 9) == regra11(soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ieAC(const QString &s)
{
    return s.size() == 13 && FSoDigitos(s) &&
           d(s, 12) == regra11(soma(s, 1, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) &&
           d(s, 13) == regra11(soma(s, 1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ieAL(const QString &s)
{
    if (s.size() != 9 || !FSoDigitos(s) || !s.startsWith(QLatin1String("24")))
        return false;
    int c = 10 * soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (c == 10)
        c = 0;
    return d(s, 9) == c;
}

bool ieAP(const QString &s)
{
    if (s.size() != 9 || !FSoDigitos(s))
        return false;
    const int n = s.left(8).toInt();
    int p = 0;
    int dd = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
    } else if (n > 3017000 && n <= 3019022) {
        p = 9;
        dd = 1;
    }
    const int c = 11 - (p + soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    return d(s, 9) == (c == 10 ? 0 : (c == 11 ? dd : c));
}

bool ieAM(const QString &s)
{
    if (s.size() != 9 || !FSoDigitos(s))
        return false;
    const int t = soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2});
    return d(s, 9) == (t < 11 ? 11 - t : regra11(t));
}

bool ieBA(const QString &s)
{
    if (s.size() != 8 || !FSoDigitos(s))
        return false;
    const int primeiro = d(s, 1);
    const bool modulo10 = primeiro <= 5 || primeiro == 8;
    const auto digito = [modulo10](int t) {
        if (!modulo10)
            return regra11(t);
        return t % 10 == 0 ? 0 : 10 - t % 10;
    };
    const int d8 = digito(soma(s, 1, {7, 6, 5, 4, 3, 2}));
    if (d(s, 8) != d8)
        return false;
    return d(s, 7) == digito(soma(s, 1, {8, 7, 6, 5, 4, 3}) + 2 * d8);
}

bool ieCE(const QString &s)
{
    return !s.isEmpty() && s.size() <= 9 && FSoDigitos(s) && padrao9(FZeroEsquerda(s, 9));
}

bool ieGO(const QString &s)
{
    if (s.size() != 9 || !FSoDigitos(s) || !prefixo(s, {"10", "11", "15"}))
        return false;
    const int n = s.left(8).toInt();
    const int d9 = d(s, 9);
    if (n == 11094402 && (d9 == 0 || d9 == 1))
        return true;
    const int r = soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (r == 0)
        return d9 == 0;
    if (r == 1)
        return d9 == (n >= 10103105 && n <= 10119997 ? 1 : 0);
    return d9 == 11 - r;
}

bool ieMG(const QString &s)
{
    if (s.size() != 13 || !FSoDigitos(s))
        return false;
    const QString base = s.left(3) + QLatin1Char('0') + s.mid(3, 8);
    int t = 0;
    for (int i = 1; i <= 12; ++i) {
        const int produto = d(base, i) * (i % 2 == 0 ? 2 : 1);
        t += produto >= 10 ? produto - 9 : produto;
    }
    if (d(s, 12) != (t % 10 == 0 ? 0 : 10 - t % 10))
        return false;
    return d(s, 13) == regra11(soma(s, 1, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ieMT(const QString &entrada)
{
    if (entrada.size() < 9)
        return false;
    const QString s = entrada.size() <= 10 ? FZeroEsquerda(entrada, 11) : entrada.left(11);
    return FSoDigitos(s) && d(s, 11) == regra11(soma(s, 1, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ieComPrefixo(const QString &s, const char *inicio)
{
    return s.startsWith(QLatin1String(inicio)) && padrao9(s);
}

bool iePR(const QString &s)
{
    return s.size() == 10 && FSoDigitos(s) && d(s, 9) == regra11(soma(s, 1, {3, 2, 7, 6, 5, 4, 3, 2})) &&
           d(s, 10) == regra11(soma(s, 1, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

bool iePE(const QString &s)
{
    if (!FSoDigitos(s))
        return false;
    if (s.size() == 9)
        return d(s, 8) == regra11(soma(s, 1, {8, 7, 6, 5, 4, 3, 2})) &&
               d(s, 9) == regra11(soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2}));
    if (s.size() == 14) {
        const int r = soma(s, 1, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        return d(s, 14) == (r == 0 ? 1 : (r == 1 ? 0 : 11 - r));
    }
    return false;
}

bool ieRJ(const QString &s)
{
    return s.size() == 8 && FSoDigitos(s) && d(s, 8) == regra11(soma(s, 1, {2, 7, 6, 5, 4, 3, 2}));
}

bool ieRN(const QString &s)
{
    const int n = int(s.size());
    if ((n != 9 && n != 10) || !FSoDigitos(s))
        return false;
    int t = 0;
    for (int i = 1; i < n; ++i)
        t += d(s, i) * (n - i + 1);
    int c = 10 * t % 11;
    if (c == 10)
        c = 0;
    return d(s, n) == c;
}

bool ieRS(const QString &s)
{
    return s.size() == 10 && FSoDigitos(s) && !s.startsWith(QLatin1String("000")) &&
           d(s, 10) == regra11(soma(s, 1, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ieRO(const QString &entrada)
{
    if (!FSoDigitos(entrada) || (entrada.size() != 9 && entrada.size() != 14))
        return false;
    const QString s = entrada.size() == 9 ? FZeroEsquerda(entrada.mid(3, 6), 14) : entrada;
    const int r = soma(s, 1, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return d(s, 14) == (r == 0 ? 1 : (r == 1 ? 0 : 11 - r));
}

bool ieRR(const QString &s)
{
    return s.size() == 9 && FSoDigitos(s) && s.startsWith(QLatin1String("24")) &&
           d(s, 9) == soma(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

bool ieSP(const QString &s)
{
    if (s.startsWith(QLatin1Char('P')) || s.startsWith(QLatin1Char('p'))) {
        const QString c = s.mid(1);
        return c.size() >= 9 && FSoDigitos(c) && d(c, 9) == resto11(soma(c, 1, {1, 3, 4, 5, 6, 7, 8, 10}));
    }
    if (s.size() < 12 || !FSoDigitos(s))
        return false;
    return d(s, 9) == resto11(soma(s, 1, {1, 3, 4, 5, 6, 7, 8, 10})) &&
           d(s, 12) == resto11(soma(s, 1, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ieTO(const QString &s)
{
    if (!FSoDigitos(s))
        return false;
    if (s.size() == 9)
        return padrao9(s);
    if (s.size() != 11)
        return false;
    const QString tipo = s.mid(2, 2);
    if (tipo != u"01" && tipo != u"02" && tipo != u"03" && tipo != u"99")
        return false;
    const QString base = s.left(2) + s.mid(4, 6);
    return d(s, 11) == regra11(soma(base, 1, {9, 8, 7, 6, 5, 4, 3, 2}));
}

struct Estado
{
    const char *uf;
    bool (*valida)(const QString &);
};

const Estado kEstados[] = {
    {"AC", ieAC},
    {"AL", ieAL},
    {"AP", ieAP},
    {"AM", ieAM},
    {"BA", ieBA},
    {"CE", ieCE},
    {"DF", ieAC},
    {"ES", padrao9},
    {"GO", ieGO},
    {"MA", [](const QString &s) { return ieComPrefixo(s, "12"); }},
    {"MG", ieMG},
    {"MT", ieMT},
    {"MS", [](const QString &s) { return ieComPrefixo(s, "28"); }},
    {"PA", [](const QString &s) { return ieComPrefixo(s, "15"); }},
    {"PB", padrao9},
    {"PR", iePR},
    {"PE", iePE},
    {"PI", padrao9},
    {"RJ", ieRJ},
    {"RN", ieRN},
    {"RS", ieRS},
    {"RO", ieRO},
    {"RR", ieRR},
    {"SC", padrao9},
    {"SP", ieSP},
    {"SE", padrao9},
    {"TO", ieTO},
};

} // namespace

QString FDigitoModulo11(const QString &digitos)
{
    const QString s = digitos.trimmed();
    int total = 0;
    int peso = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (!FSoDigitos(QString(s[i])))
            throw ErroConversao(QStringLiteral("'%1' não é um número válido").arg(s).toStdString());
        total += FValorDigito(s[i]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return QString(FCharDigito(regra11(total)));
}

bool FValidaCpfCnpj(const QString &documento, const QString &tipo)
{
    const QString s = semPontuacao(documento.trimmed());
    if (s.isEmpty() || todosIguais(s) || !FSoDigitos(s))
        return false;
    if (tipo == u"J") {
        if (s.size() != 14)
            return false;
        return s.right(2) == FDigitoModulo11(s.left(12)) + FDigitoModulo11(s.left(13));
    }
    if (s.size() != 11)
        return false;
    const int p1 = regra11(soma(s, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int p2 = regra11(soma(s, 1, {11, 10, 9, 8, 7, 6, 5, 4, 3}) + 2 * p1);
    return d(s, 10) == p1 && d(s, 11) == p2;
}

bool FValidaInscricaoEstadual(const QString &numero, const QString &uf)
{
    const QString s = semPontuacao(numero);
    if (s == u"ISENTO")
        return true;
    if (s.isEmpty())
        return false;
    for (const Estado &e : kEstados)
        if (uf == QLatin1String(e.uf))
            return e.valida(s);
    return true;
}

} // namespace shell
