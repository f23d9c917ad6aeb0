#include "billing/entryrules/LeiturasEntrada.h"

#include "shell/db/Conexao.h"

namespace faturamento {

std::optional<PeriodoCaixa> FPeriodoCaixa(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :F"),
                          {{QStringLiteral("F"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    return PeriodoCaixa{r.primeira().data(u"DATAINI"), r.primeira().data(u"DATAFIM")};
}

bool FDataNoPeriodoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QDate &data)
{
    return FDataNoPeriodoCaixa(FPeriodoCaixa(conexao, codEmpresa), data);
}

Decimal FSaldoLote(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                   const QString &codLote)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE - COALESCE(QTDEBAIXADA, 0)), 0) AS S FROM LOTES WHERE "
                       "CODEMPRESA = :F AND CODPROD = :P AND CODLOTE = :L AND TIPOMOV < '50'"),
        {{QStringLiteral("F"), codEmpresa}, {QStringLiteral("P"), codProd}, {QStringLiteral("L"), codLote}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"S");
}

bool FLotesSuficientes(db::Conexao &conexao, const std::vector<LoteDigitado> &lotes,
                       const Decimal &quantidade)
{
    Decimal soma;
    for (const LoteDigitado &l : lotes)
        soma += FSaldoLote(conexao, l.codEmpresa, l.codProd, l.codLote);
    return FLotesSuficientes(quantidade, soma);
}

} // namespace faturamento
