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

bool regraAC(const QString &s)
{
    return s.size() == 13 && FSoDigitos(s) &&
           d(s, 12) == regra11(soma(s, 1, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) &&
           d(s, 13) == regra11(soma(s, 1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool regraAL(const QString &s)
{
    if (s.size() != 9 || !FSoDigitos(s) || !s.startsWith(QLatin1String("24")))
        return false;
    int c = 10 * soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (c == 10)
        c = 0;
    return d(s, 9) == c;
}

bool regraAP(const QString &s)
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

bool regraAM(const QString &s)
{
    if (s.size() != 9 || !FSoDigitos(s))
        return false;
    const int t = soma(s, 1, {9, 8, 7, 6, 5, 4, 3, 2});
    return d(s, 9) == (t < 11 ? 11 - t : regra11(t));
}

bool regraBA(const QString &s)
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

bool regraCE(const QString &s)
{
    return !s.isEmpty() && s.size() <= 9 && FSoDigitos(s) && padrao9(FZeroEsquerda(s, 9));
}

bool regraGO(const QString &s)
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

bool regraMG(const QString &s)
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

bool regraMT(const QString &entrada)
{
    if (entrada.size() < 9)
        return false;
    const QString s = entrada.size() <= 10 ? FZeroEsquerda(entrada, 11) : entrada.left(11);
    return FSoDigitos(s) && d(s, 11) == regra11(soma(s, 1, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool comPrefixo(const QString &s, const char *inicio)
{
    return s.startsWith(QLatin1String(inicio)) && padrao9(s);
}

bool prefixo12(const QString &s)
{
    return comPrefixo(s, "12");
}

bool prefixo28(const QString &s)
{
    return comPrefixo(s, "28");
}

bool prefixo15(const QString &s)
{
    return comPrefixo(s, "15");
}

bool regraPR(const QString &s)
{
    return s.size() == 10 && FSoDigitos(s) && d(s, 9) == regra11(soma(s, 1, {3, 2, 7, 6, 5, 4, 3, 2})) &&
           d(s, 10) == regra11(soma(s, 1, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

bool regraPE(const QString &s)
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

bool regraRJ(const QString &s)
{
    return s.size() == 8 && FSoDigitos(s) && d(s, 8) == regra11(soma(s, 1, {2, 7, 6, 5, 4, 3, 2}));
}

bool regraRN(const QString &s)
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

bool regraRS(const QString &s)
{
    return s.size() == 10 && FSoDigitos(s) && !s.startsWith(QLatin1String("000")) &&
           d(s, 10) == regra11(soma(s, 1, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool regraRO(const QString &entrada)
{
    if (!FSoDigitos(entrada) || (entrada.size() != 9 && entrada.size() != 14))
        return false;
    const QString s = entrada.size() == 9 ? FZeroEsquerda(entrada.mid(3, 6), 14) : entrada;
    const int r = soma(s, 1, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return d(s, 14) == (r == 0 ? 1 : (r == 1 ? 0 : 11 - r));
}

bool regraRR(const QString &s)
{
    return s.size() == 9 && FSoDigitos(s) && s.startsWith(QLatin1String("24")) &&
           d(s, 9) == soma(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

bool regraSP(const QString &s)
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

bool regraTO(const QString &s)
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

} // namespace

bool FValidaIEAC(const QString &inscricao)
{
    return regraAC(semPontuacao(inscricao));
}

bool FValidaIEAL(const QString &inscricao)
{
    return regraAL(semPontuacao(inscricao));
}

bool FValidaIEAP(const QString &inscricao)
{
    return regraAP(semPontuacao(inscricao));
}

bool FValidaIEAM(const QString &inscricao)
{
    return regraAM(semPontuacao(inscricao));
}

bool FValidaIEBA(const QString &inscricao)
{
    return regraBA(semPontuacao(inscricao));
}

bool FValidaIECE(const QString &inscricao)
{
    return regraCE(semPontuacao(inscricao));
}

bool FValidaIEDF(const QString &inscricao)
{
    return regraAC(semPontuacao(inscricao));
}

bool FValidaIEES(const QString &inscricao)
{
    return padrao9(semPontuacao(inscricao));
}

bool FValidaIEGO(const QString &inscricao)
{
    return regraGO(semPontuacao(inscricao));
}

bool FValidaIEMA(const QString &inscricao)
{
    return prefixo12(semPontuacao(inscricao));
}

bool FValidaIEMG(const QString &inscricao)
{
    return regraMG(semPontuacao(inscricao));
}

bool FValidaIEMT(const QString &inscricao)
{
    return regraMT(semPontuacao(inscricao));
}

bool FValidaIEMS(const QString &inscricao)
{
    return prefixo28(semPontuacao(inscricao));
}

bool FValidaIEPA(const QString &inscricao)
{
    return prefixo15(semPontuacao(inscricao));
}

bool FValidaIEPB(const QString &inscricao)
{
    return padrao9(semPontuacao(inscricao));
}

bool FValidaIEPR(const QString &inscricao)
{
    return regraPR(semPontuacao(inscricao));
}

bool FValidaIEPE(const QString &inscricao)
{
    return regraPE(semPontuacao(inscricao));
}

bool FValidaIEPI(const QString &inscricao)
{
    return padrao9(semPontuacao(inscricao));
}

bool FValidaIERJ(const QString &inscricao)
{
    return regraRJ(semPontuacao(inscricao));
}

bool FValidaIERN(const QString &inscricao)
{
    return regraRN(semPontuacao(inscricao));
}

bool FValidaIERS(const QString &inscricao)
{
    return regraRS(semPontuacao(inscricao));
}

bool FValidaIERO(const QString &inscricao)
{
    return regraRO(semPontuacao(inscricao));
}

bool FValidaIERR(const QString &inscricao)
{
    return regraRR(semPontuacao(inscricao));
}

bool FValidaIESC(const QString &inscricao)
{
    return padrao9(semPontuacao(inscricao));
}

bool FValidaIESP(const QString &inscricao)
{
    return regraSP(semPontuacao(inscricao));
}

bool FValidaIESE(const QString &inscricao)
{
    return padrao9(semPontuacao(inscricao));
}

bool FValidaIETO(const QString &inscricao)
{
    return regraTO(semPontuacao(inscricao));
}

ValidadorInscricao validadorInscricao(const QString &uf)
{
    static const struct
    {
        const char *uf;
        ValidadorInscricao valida;
    } estados[] = {
        {"AC", FValidaIEAC}, {"AL", FValidaIEAL}, {"AP", FValidaIEAP}, {"AM", FValidaIEAM},
        {"BA", FValidaIEBA}, {"CE", FValidaIECE}, {"DF", FValidaIEDF}, {"ES", FValidaIEES},
        {"GO", FValidaIEGO}, {"MA", FValidaIEMA}, {"MG", FValidaIEMG}, {"MT", FValidaIEMT},
        {"MS", FValidaIEMS}, {"PA", FValidaIEPA}, {"PB", FValidaIEPB}, {"PR", FValidaIEPR},
        {"PE", FValidaIEPE}, {"PI", FValidaIEPI}, {"RJ", FValidaIERJ}, {"RN", FValidaIERN},
        {"RS", FValidaIERS}, {"RO", FValidaIERO}, {"RR", FValidaIERR}, {"SC", FValidaIESC},
        {"SP", FValidaIESP}, {"SE", FValidaIESE}, {"TO", FValidaIETO},
    };
    for (const auto &e : estados)
        if (uf == QLatin1String(e.uf))
            return e.valida;
    return nullptr;
}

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

QString digitosDocumento(const QString &documento)
{
    QString s = semPontuacao(documento);
    s.removeIf([](QChar c) { return c.isSpace(); });
    return s;
}

bool FValidaCpfCnpj(const QString &documento, const QString &tipo)
{
    const QString s = digitosDocumento(documento);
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
    const ValidadorInscricao valida = validadorInscricao(uf);
    return valida ? valida(s) : true;
}

} // namespace shell
