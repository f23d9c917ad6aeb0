#include "nfe/issuing/ChaveAcesso.h"

#include <QRandomGenerator>

#include <map>

namespace nfe {

namespace {

bool soDigitos(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A part of the key: digits only, at most `largura` of them, zero-padded to it.
QString parte(const QString &valor, int largura, bool &ok)
{
    const QString v = valor.trimmed();
    if (v.isEmpty() || v.size() > largura || !soDigitos(v))
        ok = false;
    return v.rightJustified(largura, QLatin1Char('0'));
}

} // namespace

int FDigitoChaveAcesso(const QString &chave43)
{
    if (chave43.size() != 43 || !soDigitos(chave43))
        return -1;
    int soma = 0;
    int peso = 2;
    for (int i = chave43.size() - 1; i >= 0; --i) {
        soma += (chave43[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

QString FMontaChaveAcesso(const PartesChaveAcesso &p)
{
    bool ok = true;
    const QString chave = parte(p.cUF, 2, ok) + parte(p.aamm, 4, ok) + parte(p.cnpj, 14, ok) +
                          QStringLiteral("55") + parte(p.serie, 3, ok) + parte(p.nNF, 9, ok) +
                          parte(p.tpEmis, 1, ok) + parte(p.cNF, 8, ok);
    if (!ok)
        return {};
    return chave + QString::number(FDigitoChaveAcesso(chave));
}

QString FCodigoNumericoNFe()
{
    return QString::number(QRandomGenerator::system()->bounded(100000000u))
        .rightJustified(8, QLatin1Char('0'));
}

QString FCodigoUF(const QString &uf)
{
    static const std::map<QString, QString> codigos{
        {QStringLiteral("RO"), QStringLiteral("11")}, {QStringLiteral("AC"), QStringLiteral("12")},
        {QStringLiteral("AM"), QStringLiteral("13")}, {QStringLiteral("RR"), QStringLiteral("14")},
        {QStringLiteral("PA"), QStringLiteral("15")}, {QStringLiteral("AP"), QStringLiteral("16")},
        {QStringLiteral("TO"), QStringLiteral("17")}, {QStringLiteral("MA"), QStringLiteral("21")},
        {QStringLiteral("PI"), QStringLiteral("22")}, {QStringLiteral("CE"), QStringLiteral("23")},
        {QStringLiteral("RN"), QStringLiteral("24")}, {QStringLiteral("PB"), QStringLiteral("25")},
        {QStringLiteral("PE"), QStringLiteral("26")}, {QStringLiteral("AL"), QStringLiteral("27")},
        {QStringLiteral("SE"), QStringLiteral("28")}, {QStringLiteral("BA"), QStringLiteral("29")},
        {QStringLiteral("MG"), QStringLiteral("31")}, {QStringLiteral("ES"), QStringLiteral("32")},
        {QStringLiteral("RJ"), QStringLiteral("33")}, {QStringLiteral("SP"), QStringLiteral("35")},
        {QStringLiteral("PR"), QStringLiteral("41")}, {QStringLiteral("SC"), QStringLiteral("42")},
        {QStringLiteral("RS"), QStringLiteral("43")}, {QStringLiteral("MS"), QStringLiteral("50")},
        {QStringLiteral("MT"), QStringLiteral("51")}, {QStringLiteral("GO"), QStringLiteral("52")},
        {QStringLiteral("DF"), QStringLiteral("53")},
    };
    const auto i = codigos.find(uf.trimmed().toUpper());
    return i == codigos.end() ? QString() : i->second;
}

} // namespace nfe
