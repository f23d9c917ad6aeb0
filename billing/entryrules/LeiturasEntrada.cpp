#include "billing/entryrules/LeiturasEntrada.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"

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

Decimal FQtdeEstoqueBaixado(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QString &codProd, const QString &codGrade, int gradeProduto,
                            bool entradaOuDevolucao)
{
    if (!shell::FParametroSim(conexao, "PARATLM", "BAIXAESTOQUENFAUTO"))
        return {};
    const QString grade = gradeProduto <= 0 || gradeProduto == 2 ? QStringLiteral("0000") : codGrade;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :F AND DOCUMENTO = :D AND TIPOMOV = :T "
            "AND CODPROD = :P AND CODGRADE = :G"),
        {{QStringLiteral("F"), codEmpresa},
         {QStringLiteral("D"), codPedido},
         {QStringLiteral("T"), entradaOuDevolucao ? QStringLiteral("06") : QStringLiteral("51")},
         {QStringLiteral("P"), codProd},
         {QStringLiteral("G"), grade}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"QUANTIDADE");
}

void PAtualizaStatusImportado(db::Conexao &conexao, const QString &codEmpresaImportado,
                              const QString &tipoPedidoImportado, const QString &codPedidoImportado)
{
    if (tipoPedidoImportado.trimmed() != QLatin1String("55"))
        return;
    const bool comControle =
        !conexao
             .consultar(QStringLiteral(
                            "SELECT FIRST 1 CODCONTENTREGA FROM CONTROLEENTREGA WHERE CODEMPRESA = :F AND "
                            "TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                        {{QStringLiteral("F"), codEmpresaImportado},
                         {QStringLiteral("T"), tipoPedidoImportado},
                         {QStringLiteral("P"), codPedidoImportado}})
             .vazio();
    conexao.executar(
        QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = :S WHERE CODEMPRESA = :F AND TIPOPEDIDO = :T "
                       "AND CODPEDIDO = :P"),
        {{QStringLiteral("S"), comControle ? db::Valor(QStringLiteral("06")) : db::Valor()},
         {QStringLiteral("F"), codEmpresaImportado},
         {QStringLiteral("T"), tipoPedidoImportado},
         {QStringLiteral("P"), codPedidoImportado}});
}

} // namespace faturamento
