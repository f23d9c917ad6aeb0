#include "billing/boletos/NossoNumero.h"

#include "shell/texto/Funcoes.h"

namespace boletos {

QString FFormataTexto(const QString &texto, int tamanho, bool direita, QChar preenchimento)
{
    static const QString sinais = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    static const struct
    {
        const char *de;
        char para;
    } dobras[] = {{"ÀÁÂÄàáâä", 'A'}, {"Çç", 'C'},       {"ÈÉÊËèéêë", 'E'}, {"ÌÍÎÏìíîï", 'I'},
                  {"Ññ", 'N'},       {"ÒÓÔÖòóôö", 'O'}, {"ÙÚÛÜùúûü", 'U'}};
    if (!preenchimento.isLetterOrNumber())
        preenchimento = QLatin1Char(' ');
    QString t;
    for (QChar c : texto.trimmed()) {
        const ushort u = c.unicode();
        if (u == ' ' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
            sinais.contains(c)) {
            t += c;
            continue;
        }
        QChar dobrada = QLatin1Char(' ');
        for (const auto &d : dobras)
            if (QString::fromUtf8(d.de).contains(c))
                dobrada = QLatin1Char(d.para);
        t += dobrada;
    }
    const int falta = std::max(0, tamanho - static_cast<int>(t.size()));
    const QString r = direita ? QString(falta, preenchimento) + t.right(tamanho)
                              : t.left(tamanho) + QString(falta, preenchimento);
    return r.toUpper();
}

QString FNossoNumeroCEF(int modelo, int tipoCarteira, const QString &digitoInicial, qint64 sequencia)
{
    const QString seq = QString::number(sequencia);
    if (modelo == 2 || modelo == 8) {
        switch (tipoCarteira) {
        case 1:
            return shell::FZerosEsquerdaNFe(seq, 10);
        case 2:
            return QStringLiteral("9") + shell::FZerosEsquerdaNFe(seq, 9);
        case 3:
            return digitoInicial + shell::FZerosEsquerdaNFe(seq, 8);
        case 4:
            return QStringLiteral("85") + shell::FZerosEsquerdaNFe(seq, 8);
        default:
            return {};
        }
    }
    if (modelo == 9)
        return shell::FZerosEsquerdaNFe(seq, 18);
    return shell::FZerosEsquerdaNFe(seq, 15);
}

QString FDigitosDocumento(const QString &codDocto)
{
    QString digitos;
    for (QChar c : codDocto)
        if (c.isDigit())
            digitos += c;
    QString r = shell::FZerosEsquerdaNFe(digitos, 4);
    const QChar ultimo = codDocto.isEmpty() ? QChar() : codDocto.back();
    if (ultimo.isDigit())
        return r + QLatin1Char('1');
    for (qsizetype i = codDocto.size() - 1; i >= 0; --i) {
        const QChar c = codDocto[i].toUpper();
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            return r + QString::number(c.unicode() - 'A' + 1);
    }
    return r;
}

QString FNossoNumeroDocumento(int tipo, int tamanho, const QString &convenio, const QString &codDocto,
                              qint64 sequencia)
{
    const QString cod = codDocto.trimmed();
    if (!std::any_of(cod.begin(), cod.end(), [](QChar c) { return c.isDigit(); }))
        return shell::FZerosEsquerdaNFe(QString::number(sequencia), tamanho);
    QString base;
    switch (tipo) {
    case 1:
        base = shell::FZerosEsquerdaNFe(convenio, 6);
        break;
    case 2:
        base = shell::FZerosEsquerdaNFe(convenio, 12);
        break;
    case 3:
        base = shell::FZerosEsquerdaNFe(QStringLiteral("409"), 5);
        break;
    case 4:
        base = shell::FZerosEsquerdaNFe(QStringLiteral("409"), 9);
        break;
    default:
        return {};
    }
    return base + FDigitosDocumento(cod);
}

NossoNumeroFormado formaNossoNumero(const ParametrosNossoNumero &p)
{
    const QString seq = QString::number(p.sequencia);
    const bool convenioLongo = p.convenio.size() > 6;
    NossoNumeroFormado r;
    r.formado = true;
    if (p.banco == QLatin1String("001")) {
        if (p.porDocumento)
            r.nossoNumero = convenioLongo ? FNossoNumeroDocumento(2, 17, p.convenio, p.codDocto, p.sequencia)
                                          : FNossoNumeroDocumento(1, 11, p.convenio, p.codDocto, p.sequencia);
        else if (convenioLongo)
            r.nossoNumero =
                FFormataTexto(p.convenio + shell::FZerosEsquerdaNFe(seq, 10), 17, true, QLatin1Char('0'));
        else
            r.nossoNumero = shell::FZerosEsquerdaNFe(p.convenio, 6) + shell::FZerosEsquerdaNFe(seq, 5);
    } else if (p.banco == QLatin1String("104")) {
        r.nossoNumero = FNossoNumeroCEF(p.modelo, p.tipoCarteira, p.digitoInicial, p.sequencia);
    } else if (p.banco == QLatin1String("237")) {
        r.nossoNumero = shell::FZerosEsquerdaNFe(seq, 11);
    } else if (p.banco == QLatin1String("341")) {
        r.nossoNumero = shell::FZerosEsquerdaNFe(seq, 8);
    } else if (p.banco == QLatin1String("356") || p.banco == QLatin1String("756")) {
        // 756: the cooperative's number of 7 digits before its digit
        r.nossoNumero = shell::FZerosEsquerdaNFe(seq, 7);
    } else if (p.banco == QLatin1String("033")) {
        r.nossoNumero = shell::FZerosEsquerdaNFe(seq, p.modelo == 12 ? 12 : 7);
    } else if (p.banco == QLatin1String("409")) {
        if (p.porDocumento)
            r.nossoNumero = p.comRegistro ? FNossoNumeroDocumento(3, 10, p.convenio, p.codDocto, p.sequencia)
                                          : FNossoNumeroDocumento(4, 14, p.convenio, p.codDocto, p.sequencia);
        else
            r.nossoNumero = shell::FZerosEsquerdaNFe(seq, p.comRegistro ? 10 : 14);
        r.usoDoBanco = p.comRegistro ? QStringLiteral("CVT 5539-5") : QStringLiteral("CVT 7744-5");
    } else {
        r.formado = false;
    }
    return r;
}

} // namespace boletos
