#include "shell/db/EmLotes.h"

#include <algorithm>

namespace db {

void consultaEmLotes(Conexao &conexao, const QString &sql, const QStringList &chaves,
                     const std::function<void(Comando &)> &liga,
                     const std::function<void(const Linha &)> &linha)
{
    constexpr qsizetype kMaior = 32;
    QStringList unicas;
    for (const QString &c : chaves)
        if (!unicas.contains(c))
            unicas << c;
    for (qsizetype inicio = 0; inicio < unicas.size(); inicio += kMaior) {
        const qsizetype n = std::min(kMaior, unicas.size() - inicio);
        qsizetype marcadores = 1;
        while (marcadores < n)
            marcadores *= 2;
        QStringList lista;
        for (qsizetype k = 0; k < marcadores; ++k)
            lista << QStringLiteral(":K%1").arg(k);
        Comando &cmd = conexao.leitura(sql.arg(lista.join(QStringLiteral(", "))));
        liga(cmd);
        for (qsizetype k = 0; k < marcadores; ++k)
            cmd.bind(QStringLiteral("K%1").arg(k), unicas[inicio + std::min(k, n - 1)]);
        for (const Linha &l : cmd.executar())
            linha(l);
    }
}

QString semBrancosAoFim(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

} // namespace db
