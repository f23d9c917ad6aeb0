#include "shell/db/TextosGravados.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace shell {

void PConfereTextosGravados(std::map<QString, db::Valor> &valores, const QStringList &memos,
                            const std::map<QString, QString> &rotulos, const QStringList &intocadas)
{
    const auto nome = [&rotulos](const QString &coluna) {
        const auto rotulo = rotulos.find(coluna);
        return rotulo == rotulos.end() ? coluna : rotulo->second;
    };
    for (auto &[coluna, valor] : valores) {
        if (const auto *data = std::get_if<QDate>(&valor); data && !data->isNull() && !FDataGravavel(*data))
            throw ErroNegocio(nome(coluna) + QStringLiteral(": data inválida!"));
        auto *texto = std::get_if<QString>(&valor);
        if (!texto || intocadas.contains(coluna))
            continue;
        if (memos.contains(coluna)) {
            *texto = FTextoMemoGravado(*texto);
            continue;
        }
        exigeSemCaractereControle(*texto, nome(coluna));
    }
}

} // namespace shell
