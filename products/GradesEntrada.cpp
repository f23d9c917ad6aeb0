#include "products/GradesEntrada.h"

#include "products/Produto.h"

#include <QSet>

namespace produtos {

namespace {

std::optional<QString> descricaoSubgrade(db::Conexao &conexao, const QString &codigo, int divisao)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :PSUB AND TIPODIVISAO = :PTIPO"),
        {{QStringLiteral("PSUB"), codigo}, {QStringLiteral("PTIPO"), divisao}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"DESCSUBGRADE").trimmed();
}

} // namespace

QStringList FItensGradeEntrada(db::Conexao &conexao, const QString &codProd, int tipoGrade)
{
    QStringList itens;
    for (const QString &codigo : FGradesDoProduto(conexao, codProd)) {
        const QString cod = codigo.trimmed();
        if (tipoGrade == 3) {
            const auto d1 = descricaoSubgrade(conexao, cod.left(2), 1);
            const auto d2 = descricaoSubgrade(conexao, cod.mid(2, 2), 2);
            itens << (d1 && d2 ? cod + QStringLiteral(" - ") + *d1 + QLatin1Char(' ') + *d2 : cod);
            continue;
        }
        const db::Resultado g =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :PCODGRADE"),
                              {{QStringLiteral("PCODGRADE"), cod}});
        itens << (g.vazio() ? cod : cod + QStringLiteral(" - ") + g.primeira().texto(u"DESCRICAO").trimmed());
    }
    return itens;
}

QStringList FSubgradesDoProduto(db::Conexao &conexao, const QString &codProd, int divisao)
{
    QSet<QString> usados;
    for (const QString &codigo : FGradesDoProduto(conexao, codProd))
        usados.insert(divisao == 1 ? codigo.left(2) : codigo.mid(2, 2));
    QStringList itens;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = :PTIPO "
                            "ORDER BY CODSUBGRADE"),
             {{QStringLiteral("PTIPO"), divisao}})) {
        const QString cod = l.texto(u"CODSUBGRADE").trimmed();
        if (usados.contains(cod))
            itens << l.texto(u"DESCSUBGRADE").trimmed() + QStringLiteral(" - ") + cod;
    }
    return itens;
}

} // namespace produtos
