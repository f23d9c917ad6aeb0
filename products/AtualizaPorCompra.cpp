#include "products/AtualizaPorCompra.h"

#include "shell/db/Transacoes.h"

namespace produtos {

std::optional<QString> FFornecedorPrincipal(db::Conexao &conexao, const QString &codProd)
{
    const auto r = conexao.consultar(QStringLiteral("SELECT PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :P"),
                                     {{QStringLiteral("P"), codProd}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"PRINCIPALFORNEC").trimmed();
}

void PDefineFornecedorPrincipal(db::Conexao &conexao, const QString &codProd, const QString &codFornec)
{
    shell::exigeTransacao(conexao, QStringLiteral("PDefineFornecedorPrincipal"));
    conexao.executar(QStringLiteral("UPDATE PRODUTO SET PRINCIPALFORNEC = :F WHERE CODPROD = :P"),
                     {{QStringLiteral("F"), codFornec}, {QStringLiteral("P"), codProd}});
}

bool PRecalculaMargens(db::Conexao &conexao, const QString &codProd, const Decimal &custo)
{
    shell::exigeTransacao(conexao, QStringLiteral("PRecalculaMargens"));
    const auto r = conexao.consultar(
        QStringLiteral("SELECT PRECO, PRECO2, PRECO3, PRECO4 FROM PRODUTO WHERE CODPROD = :P"),
        {{QStringLiteral("P"), codProd}});
    if (r.vazio())
        return false;
    const db::Linha &l = r.primeira();
    const auto margem = [&](const char16_t *preco) {
        if (custo <= Decimal())
            return Decimal();
        return (l.decimal(preco) / custo - Decimal(1)) * Decimal(100);
    };
    conexao.executar(
        QStringLiteral("UPDATE PRODUTO SET LUCRO = :L1, LUCRO2 = :L2, LUCRO3 = :L3, LUCRO4 = :L4 "
                       "WHERE CODPROD = :P"),
        {{QStringLiteral("L1"), margem(u"PRECO")},
         {QStringLiteral("L2"), margem(u"PRECO2")},
         {QStringLiteral("L3"), margem(u"PRECO3")},
         {QStringLiteral("L4"), margem(u"PRECO4")},
         {QStringLiteral("P"), codProd}});
    return true;
}

} // namespace produtos
