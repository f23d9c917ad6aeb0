#include "suppliers/CompletaFornecedor.h"

#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"

namespace fornecedores {

namespace {

struct Coluna
{
    const char *nome;
    int largura;
};
constexpr Coluna kColunas[] = {{"NOME", 50},     {"NOMEFANTASIA", 40}, {"ENDERECO", 50}, {"BAIRRO", 30},
                               {"ESTADO", 2},    {"CEP", 8},           {"FONE", 15},     {"INSCEST", 15},
                               {"PESSOA_FJ", 1}, {"CODCIDADE", 5}};

} // namespace

void PCompletaFornecedor(db::Conexao &conexao, const QString &codFornec,
                         const std::vector<std::pair<QString, QString>> &valores)
{
    shell::exigeTransacao(conexao, QStringLiteral("PCompletaFornecedor"));
    for (const auto &[coluna, valor] : valores) {
        const Coluna *c = nullptr;
        for (const Coluna &k : kColunas)
            if (coluna == QLatin1String(k.nome))
                c = &k;
        if (!c)
            throw db::ErroUso(QStringLiteral("PCompletaFornecedor: coluna não permitida: %1").arg(coluna));
        const QString v = valor.trimmed();
        if (v.isEmpty())
            continue;
        // The column is the fixed list's; only a blank one is written.
        conexao.executar(
            QStringLiteral("UPDATE FORNECE SET %1 = :V WHERE CODFORNEC = :PCODFORNEC AND "
                           "(%1 IS NULL OR TRIM(%1) = '')")
                .arg(QLatin1String(c->nome)),
            {{QStringLiteral("V"), v.left(c->largura)}, {QStringLiteral("PCODFORNEC"), codFornec}});
    }
}

} // namespace fornecedores
