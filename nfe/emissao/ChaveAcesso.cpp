#include "nfe/emissao/ChaveAcesso.h"

#include "signer/transporte/ArquivoEnderecos.h"

#include <QRandomGenerator>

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

// The one table of the states' codes is the transport's; here only the letters are taken.
QString FCodigoUF(const QString &uf)
{
    const QString t = uf.trimmed();
    if (t.size() != 2 || !t.at(0).isLetter() || !t.at(1).isLetter())
        return {};
    return transporte::FCodigoDaUF(t);
}

} // namespace nfe
