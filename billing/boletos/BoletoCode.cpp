#include "billing/boletos/BoletoCode.h"

#include "shell/nucleo/ErroNegocio.h"

namespace boletos::BoletoCode {

namespace {

const QDate kDataBase(1997, 10, 7);
const QDate kPrimeiroFator(2000, 7, 3);
const QDate kReinicio(2025, 2, 22);

bool soDigitos(QStringView t)
{
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

QString campoLinha(QStringView parte)
{
    return parte.toString() + QString::number(modulo10(parte));
}

} // namespace

int fatorVencimento(const QDate &vencimento)
{
    if (!vencimento.isValid())
        return 0;
    if (vencimento < kPrimeiroFator)
        throw shell::ErroNegocio(
            QStringLiteral("Vencimento anterior a 03/07/2000 não tem fator de vencimento."));
    if (vencimento < kReinicio)
        return static_cast<int>(kDataBase.daysTo(vencimento));
    return 1000 + static_cast<int>(kReinicio.daysTo(vencimento) % 9000);
}

int modulo10(QStringView numero)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        const int p = numero[i].digitValue() * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

int digitoGeral(QStringView numero43)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero43.size() - 1; i >= 0; --i) {
        soma += numero43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

QString codigoBarras(const QString &banco, const QDate &vencimento, const Decimal &valor,
                     const QString &campoLivre)
{
    if (banco.size() != 3 || !soDigitos(banco))
        throw shell::ErroNegocio(QStringLiteral("Código do banco inválido para o código de barras: ") +
                                 banco);
    if (campoLivre.size() != 25 || !soDigitos(campoLivre))
        throw shell::ErroNegocio(QStringLiteral("Campo livre do código de barras inválido: ") + campoLivre);
    const std::int64_t centavos = valor.escalado(2);
    if (centavos < 0 || centavos > 9'999'999'999LL)
        throw shell::ErroNegocio(QStringLiteral("Valor do boleto fora do limite do código de barras: ") +
                                 valor.texto(2, QLatin1Char(',')));
    const QString sem = banco + QLatin1Char('9') +
                        QStringLiteral("%1").arg(fatorVencimento(vencimento), 4, 10, QLatin1Char('0')) +
                        QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0')) + campoLivre;
    return sem.left(4) + QString::number(digitoGeral(sem)) + sem.mid(4);
}

QString linhaDigitavel(const QString &cb)
{
    return campoLinha(QStringView(cb).mid(0, 4).toString() + cb.mid(19, 5)) +
           campoLinha(QStringView(cb).mid(24, 10)) + campoLinha(QStringView(cb).mid(34, 10)) + cb.mid(4, 1) +
           cb.mid(5, 14);
}

QString formataLinha(const QString &l)
{
    return l.mid(0, 5) + QLatin1Char('.') + l.mid(5, 5) + QLatin1Char(' ') + l.mid(10, 5) + QLatin1Char('.') +
           l.mid(15, 6) + QLatin1Char(' ') + l.mid(21, 5) + QLatin1Char('.') + l.mid(26, 6) +
           QLatin1Char(' ') + l.mid(32, 1) + QLatin1Char(' ') + l.mid(33, 14);
}

LinhaConferida confereLinha(const QString &digitada)
{
    QString l;
    for (QChar c : digitada)
        if (c != QLatin1Char('.') && !c.isSpace())
            l += c;
    if (l.size() != 47 || !soDigitos(l))
        return {{}, QStringLiteral("A linha digitável deve ter 47 dígitos.")};
    static const int inicio[] = {0, 10, 21};
    static const int tamanho[] = {9, 10, 10};
    for (int c = 0; c < 3; ++c) {
        const QStringView campo = QStringView(l).mid(inicio[c], tamanho[c]);
        if (modulo10(campo) != l[inicio[c] + tamanho[c]].digitValue())
            return {{}, QStringLiteral("Dígito do %1º campo da linha digitável não confere.").arg(c + 1)};
    }
    const QString cb =
        l.mid(0, 4) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
    if (digitoGeral(QString(cb.left(4) + cb.mid(5))) != cb[4].digitValue())
        return {{}, QStringLiteral("Dígito verificador geral da linha digitável não confere.")};
    return {cb, {}};
}

} // namespace boletos::BoletoCode
