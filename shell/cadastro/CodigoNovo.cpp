#include "shell/cadastro/CodigoNovo.h"

#include "shell/db/Erros.h"

namespace shell {

namespace {

// The code after `codigo`, with as many digits.
QString seguinte(const QString &codigo)
{
    bool ok = false;
    const qint64 n = codigo.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    return QString::number(n + 1).rightJustified(codigo.size(), QLatin1Char('0'));
}

} // namespace

QString insereComCodigoNovo(const std::function<QString()> &proximo,
                            const std::function<void(const QString &)> &insere)
{
    constexpr int kTentativas = 50;
    QString tentado;
    for (int i = 1;; ++i) {
        QString codigo = proximo();
        // A code written but not yet committed by another workstation is not seen by the
        // proposal: never the same code twice.
        const QString depois = tentado.isEmpty() ? QString() : seguinte(tentado);
        if (!depois.isEmpty() && codigo.toLongLong() < depois.toLongLong())
            codigo = depois;
        try {
            insere(codigo);
            return codigo;
        } catch (const db::ErroChaveDuplicada &) {
            if (i == kTentativas)
                throw;
            tentado = codigo;
        }
    }
}

} // namespace shell
