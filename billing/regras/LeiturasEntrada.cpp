#include "billing/regras/LeiturasEntrada.h"

#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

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

void PAtualizaStatusImportado(const db::EscopoTransacao &escopo, const QString &codEmpresaImportado,
                              const QString &tipoPedidoImportado, const QString &codPedidoImportado)
{
    db::Conexao &conexao = escopo.conexao();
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
    pedidos::FAltera(
        escopo, pedidos::Tabela::Cabecalho, {codEmpresaImportado, tipoPedidoImportado, codPedidoImportado},
        {{QStringLiteral("STATUSPEDIDO"), comControle ? db::Valor(QStringLiteral("06")) : db::Valor()}});
}

std::vector<ItemTotal> FItensTotalPedido(db::Conexao &conexao, const ChavePedidoEntrada &pedido)
{
    std::vector<ItemTotal> v;
    for (const db::Linha &l : pedidos::FLeColunas(
             conexao, pedidos::Tabela::Itens, {pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido},
             {QStringLiteral("QUANTIDADE"), QStringLiteral("QTAUXRECPORCFOP"), QStringLiteral("PRECOUNIT"),
              QStringLiteral("DESCONTOVLR")},
             {{QStringLiteral("CODCLIENTE"), pedido.codCliente}},
             {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")}))
        v.push_back({l.decimal(u"QUANTIDADE"), l.decimal(u"QTAUXRECPORCFOP"), l.decimal(u"PRECOUNIT"),
                     l.decimal(u"DESCONTOVLR")});
    return v;
}

} // namespace faturamento
