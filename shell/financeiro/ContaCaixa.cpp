#include "shell/financeiro/ContaCaixa.h"

namespace shell {

QString FContaCaixaDigitada(const QString &texto)
{
    return QString(texto).remove(QLatin1Char('.')).remove(QLatin1Char('_')).trimmed();
}

bool FContaCaixaNaLista(const QString &texto, const QStringList &contas)
{
    const QString conta = FContaCaixaDigitada(texto);
    for (const QString &c : contas)
        if (c.trimmed() == conta)
            return true;
    return false;
}

} // namespace shell
