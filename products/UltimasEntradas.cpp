#include "products/UltimasEntradas.h"

#include "shell/db/Erros.h"

#include <optional>

namespace produtos {

namespace {

QString colunas()
{
    QStringList c;
    for (int i = 1; i <= 3; ++i)
        for (const char *n : {"DATA", "QUANT", "PR", "FORNEC", "NOTA"})
            c << QStringLiteral("%1_ULT_ENT%2").arg(QLatin1String(n)).arg(i);
    return c.join(QStringLiteral(", "));
}

UltimasEntradas le(const db::Linha &l)
{
    UltimasEntradas u;
    for (int i = 0; i < 3; ++i) {
        const QString s = QString::number(i + 1);
        auto &e = u[std::size_t(i)];
        e.data = l.data(QStringLiteral("DATA_ULT_ENT") + s);
        e.quantidade = l.decimal(QStringLiteral("QUANT_ULT_ENT") + s);
        e.preco = l.decimal(QStringLiteral("PR_ULT_ENT") + s);
        e.fornecedor = l.texto(QStringLiteral("FORNEC_ULT_ENT") + s).trimmed();
        e.nota = l.texto(QStringLiteral("NOTA_ULT_ENT") + s).trimmed();
    }
    return u;
}

std::optional<UltimasEntradas> leTravando(db::Conexao &conexao, const QString &codProd)
{
    const auto r = conexao.consultar(
        QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODPROD = :PCODPROD WITH LOCK").arg(colunas()),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return std::nullopt;
    return le(r.primeira());
}

db::Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

} // namespace

UltimasEntradas FEmpurraUltimaEntrada(const UltimasEntradas &atuais, const UltimaEntradaProduto &nova)
{
    if (!atuais[0].nota.isEmpty() && atuais[0].nota == nova.nota && atuais[0].fornecedor == nova.fornecedor)
        return {nova, atuais[1], atuais[2]};
    return {nova, atuais[0], atuais[1]};
}

bool PGravaUltimaEntrada(db::Conexao &conexao, const QString &codProd, const UltimaEntradaProduto &nova)
{
    if (!conexao.emTransacao())
        throw db::ErroUso(
            QStringLiteral("As últimas entradas do produto são gravadas na transação de quem grava."));
    const auto atuais = leTravando(conexao, codProd);
    if (!atuais)
        return false;
    const auto u = FEmpurraUltimaEntrada(*atuais, nova);
    QStringList sets;
    std::vector<std::pair<QString, db::Valor>> valores;
    for (int i = 0; i < 3; ++i) {
        const QString s = QString::number(i + 1);
        const auto &e = u[std::size_t(i)];
        const std::pair<QString, db::Valor> campos[] = {{QStringLiteral("DATA_ULT_ENT"), dataOuNulo(e.data)},
                                                        {QStringLiteral("QUANT_ULT_ENT"), e.quantidade},
                                                        {QStringLiteral("PR_ULT_ENT"), e.preco},
                                                        {QStringLiteral("FORNEC_ULT_ENT"), e.fornecedor},
                                                        {QStringLiteral("NOTA_ULT_ENT"), e.nota}};
        for (const auto &[coluna, valor] : campos) {
            sets << QStringLiteral("%1%2 = :P%1%2").arg(coluna, s);
            valores.emplace_back(QStringLiteral("P") + coluna + s, valor);
        }
    }
    auto comando = conexao.preparar(QStringLiteral("UPDATE PRODUTO SET %1 WHERE CODPROD = :PCODPROD")
                                        .arg(sets.join(QStringLiteral(", "))));
    comando.bind(u"PCODPROD", codProd);
    for (const auto &[nome, valor] : valores)
        comando.bind(nome, valor);
    comando.executar();
    return true;
}

} // namespace produtos
