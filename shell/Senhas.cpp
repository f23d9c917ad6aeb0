#include "Senhas.h"

#include <QtGlobal>

#include <array>

namespace shell {

namespace {

// Codes 0x80..0x9F of code page 1252; the five it leaves undefined keep their own value.
constexpr std::array<char16_t, 32> Cp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar caractere(int codigo)
{
    if (codigo >= 0x80 && codigo <= 0x9F)
        return QChar(Cp1252Alto[codigo - 0x80]);
    return QChar(char16_t(codigo));
}

int codigo(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < Cp1252Alto.size(); ++i)
        if (Cp1252Alto[i] == u)
            return int(0x80 + i);
    return '?';
}

} // namespace

QString FCodificaSenha(const QString &s, int tamanho)
{
    const QString texto = s.leftJustified(tamanho, QLatin1Char(' '));
    QString resultado;
    for (int i = tamanho; i >= 1; --i)
        resultado += QStringLiteral("%1").arg(codigo(texto.at(i - 1)), 3, 10, QLatin1Char('0'));
    return resultado;
}

QString FDecodificaSenha(const QString &s, int quantidade)
{
    QString resultado;
    for (int i = quantidade; i >= 1; --i) {
        const QString grupo = s.mid(3 * i - 3, 3);
        bool digitos = grupo.size() == 3;
        for (QChar c : grupo)
            digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digitos)
            throw ErroSenhaArmazenada(QStringLiteral("'%1' não é um valor inteiro válido").arg(grupo));
        const int valor = grupo.toInt();
        if (valor > 255)
            throw ErroSenhaArmazenada(QStringLiteral("'%1' não é um código de caractere válido").arg(grupo));
        resultado += caractere(valor);
    }
    return resultado;
}

QString ChaveIni()
{
    const QString chave = qEnvironmentVariable("CORVANE_CHAVE_INI");
    return chave.isEmpty() ? QStringLiteral("QOPRUZ") : chave;
}

int FIndiceAlfabeto36(QChar c)
{
    static const QString alfabeto = QStringLiteral("0584797612EBCDEFGHIJKLMNOPQRSTUVWXYZ");
    const qsizetype p = alfabeto.indexOf(c);
    return p < 0 ? 0 : int(p);
}

int FDesembaralhaPar(QStringView par, quint16 estado)
{
    if (par.size() < 2)
        return 0;
    const int k = (estado / 256) % 19;
    const int i1 = FIndiceAlfabeto36(par.at(0));
    const int i2 = FIndiceAlfabeto36(par.at(1));
    // Negative sums wrap: only the low byte counts.
    return (((i1 - k) + 16 * (i2 - k)) ^ (estado % 256)) & 0xFF;
}

void PAvancaEstado(quint16 &estado, int n, QStringView chave)
{
    const int c = codigo(chave.at(n % chave.size()));
    estado = quint16((c + estado) * 17 % 17185);
}

QString FDesembaralhaIni(const QString &s)
{
    const QString chave = ChaveIni();
    QString resultado;
    quint16 estado = 0;
    for (int n = 1; 2 * n - 1 <= s.size(); ++n) {
        const int c = FDesembaralhaPar(QStringView(s).mid(2 * n - 2, 2), estado);
        if (c == 0)
            break; // the result ends before its first code 0
        resultado += caractere(c);
        estado ^= quint16(c);
        PAvancaEstado(estado, n, chave);
    }
    return resultado;
}

} // namespace shell
