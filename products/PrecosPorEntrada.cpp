#include "products/PrecosPorEntrada.h"

#include "products/LocalizaPorChave.h"
#include "shell/db/Transacoes.h"

namespace produtos {

namespace {

const char *const kPrecos[] = {"PRECO", "PRECO2", "PRECO3", "PRECO4"};
const char *const kLucros[] = {"LUCRO", "LUCRO2", "LUCRO3", "LUCRO4"};

// "SET A = COALESCE(:A, A), …": a value not given keeps the column.
QString atribuicoes()
{
    QStringList l;
    for (const char *const *nomes : {kPrecos, kLucros})
        for (int i = 0; i < 4; ++i)
            l << QStringLiteral("%1 = COALESCE(CAST(:%1 AS NUMERIC(18, 4)), %1)")
                     .arg(QLatin1String(nomes[i]));
    return l.join(QStringLiteral(", "));
}

std::vector<std::pair<QString, db::Valor>> valores(const PrecosDaEntrada &p)
{
    std::vector<std::pair<QString, db::Valor>> v;
    for (int i = 0; i < 4; ++i) {
        const auto uma = [](const std::optional<Decimal> &d) { return d ? db::Valor(*d) : db::Valor(); };
        v.push_back({QLatin1String(kPrecos[i]), uma(p.precos[std::size_t(i)])});
        v.push_back({QLatin1String(kLucros[i]), uma(p.lucros[std::size_t(i)])});
    }
    return v;
}

} // namespace

bool PGravaSugestao(db::Conexao &conexao, const QString &codProd, const Decimal &sugestao)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaSugestao"));
    return conexao.executar(QStringLiteral("UPDATE PRODUTO SET SUGESTAO = :S WHERE CODPROD = :P"),
                            {{QStringLiteral("S"), sugestao}, {QStringLiteral("P"), codProd}}) > 0;
}

bool PGravaPrecosDaEntrada(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                           const PrecosDaEntrada &p, bool precoPorFilial)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaPrecosDaEntrada"));
    if (conexao
            .consultar(QStringLiteral("SELECT 1 AS N FROM PRODUTO WHERE CODPROD = :P"),
                       {{QStringLiteral("P"), codProd}})
            .vazio())
        return false;
    std::vector<std::pair<QString, db::Valor>> v = valores(p);
    v.push_back({QStringLiteral("P"), codProd});
    conexao.consultarComPresentes(
        QStringLiteral("UPDATE PRODUTO SET ") + atribuicoes() + QStringLiteral(" WHERE CODPROD = :P"), v);
    if (precoPorFilial) {
        PGaranteFilialPreco(conexao, codEmpresa, codProd);
        v.push_back({QStringLiteral("E"), codEmpresa});
        conexao.consultarComPresentes(QStringLiteral("UPDATE PRECOFILIAL SET ") + atribuicoes() +
                                          QStringLiteral(" WHERE CODPROD = :P AND CODEMPRESA = :E"),
                                      v);
    }
    return true;
}

} // namespace produtos
