#include "shell/cadastro/Grade.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QCollator>
#include <algorithm>

namespace shell {

int FLocalizaLinhaGrid(const LinhasGrade &linhas, int coluna, int linhaIgnorada, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return -1;
    for (int i = 0; i < int(linhas.size()); ++i)
        if (i != linhaIgnorada && coluna < linhas[i].size() && linhas[i][coluna] == texto)
            return i;
    return -1;
}

QString FChaveOrdenacao(const QString &celula, int tipoChave)
{
    if (tipoChave == 1) {
        QString s = celula;
        s.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        s = FZeroEsquerda(s, 12);
        return s.right(12);
    }
    if (tipoChave == 2)
        return celula.mid(6, 4) + celula.mid(3, 2) + celula.mid(0, 2);
    return celula;
}

void POrdenaGrid(LinhasGrade &linhas, int colunaChave, int numColunas, int tipoChave)
{
    if (linhas.size() < 3)
        return;
    struct Item
    {
        QString chave;
        QStringList textos;
    };
    std::vector<Item> itens;
    for (std::size_t r = 1; r < linhas.size(); ++r)
        itens.push_back(
            {FChaveOrdenacao(linhas[r].value(colunaChave), tipoChave), linhas[r].mid(0, numColunas)});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(itens.begin(), itens.end(),
                     [&](const Item &a, const Item &b) { return collator.compare(a.chave, b.chave) < 0; });
    for (std::size_t i = 0; i < itens.size(); ++i)
        for (int c = 0; c < numColunas && c < linhas[i + 1].size(); ++c)
            linhas[i + 1][c] = itens[i].textos.value(c);
}

QString FMascaraDecimais(int decimais)
{
    return QStringLiteral("##0.") + QString(std::max(decimais, 0), QLatin1Char('0'));
}

namespace {

QString invertido(QString s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

} // namespace

QString FMontaMascara(int tamanho, int decimais)
{
    const auto repete = [](int n) { return QString(std::max(n, 0), QLatin1Char('#')); };
    QString m = decimais <= 0 ? repete(tamanho - 2) + QStringLiteral("0.")
                              : repete(tamanho - decimais - 2) + QStringLiteral("0.") +
                                    QString(decimais, QLatin1Char('0'));
    // Worked from the units digit leftwards: the separator three places left of it, then one every
    // four characters further left.
    m = invertido(invertido(m).replace(QStringLiteral(".0###"), QStringLiteral(".0##,")));
    m = invertido(invertido(m).replace(QStringLiteral("####"), QStringLiteral(",###")));
    if (m.startsWith(QLatin1Char(',')))
        m[0] = QLatin1Char('#');
    return m;
}

QString FFormataValorPesquisa(const Decimal &valor, int decimais)
{
    return formataMascara(decimais > 0 ? FMascaraDecimais(decimais) : QString(), valor);
}

QString FCampoRotuloLivre(const QString &campo, const QString &prefixo)
{
    return QStringLiteral("CampoLivre") + prefixo + campo.mid(10, 2);
}

} // namespace shell
