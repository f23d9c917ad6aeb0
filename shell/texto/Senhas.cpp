#include "shell/texto/Senhas.h"

#include "shell/texto/Cp1252.h"

#include <QtGlobal>

namespace shell {

namespace {
QChar caractere(int codigo)
{
    return caractereCp1252(codigo);
}
int codigo(QChar c)
{
    return codigoCp1252(c);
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
