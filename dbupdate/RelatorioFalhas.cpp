#include "RelatorioFalhas.h"

#include <algorithm>

namespace dbupdate {

namespace {

// A line longer than the page goes on in the next ones, at the same indent: nothing is cut off.
void quebra(QStringList &linhas, const QString &texto, int largura, int margem)
{
    const int util = std::max(1, largura - margem);
    const QString recuo(margem, QLatin1Char(' '));
    QString resto = texto.trimmed();
    if (resto.isEmpty())
        return;
    while (resto.size() > util) {
        qsizetype corte = resto.lastIndexOf(QLatin1Char(' '), util);
        if (corte <= 0)
            corte = util;
        linhas << recuo + resto.left(corte).trimmed();
        resto = resto.mid(corte).trimmed();
    }
    linhas << recuo + resto;
}

} // namespace

QStringList linhasRelatorioFalhas(const std::vector<FalhaPasso> &falhas, int largura)
{
    QStringList linhas;
    if (falhas.empty()) {
        linhas << QStringLiteral("Nenhum passo da atualização falhou.");
        return linhas;
    }
    for (const FalhaPasso &f : falhas) {
        quebra(linhas, f.cabecalho(), largura, 0);
        if (f.quando.isValid())
            linhas << QStringLiteral("  Falhou em %1")
                          .arg(f.quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        for (const QString &l : f.erro.split(QLatin1Char('\n')))
            quebra(linhas, l, largura, 2);
        linhas << QString();
    }
    return linhas;
}

} // namespace dbupdate
