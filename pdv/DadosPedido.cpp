#include "DadosPedido.h"

#include "PedidoBalcao.h"

#include "orders/Pedidos.h"
#include "products/LocalizaPorChave.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

// The integration rows of the counter orders: integration on and PARAINT.IMPPDVNAOFISCAL "S".
bool integraPdv(db::Conexao &c, const shell::Sessao &sessao)
{
    return sessao.UsarIntegracao &&
           shell::FParametroSim(c, QStringLiteral("PARAINT"), QStringLiteral("IMPPDVNAOFISCAL"));
}

} // namespace

std::optional<db::Linha> FMontaSqlProduto(db::Conexao &conexao, const QString &filial, const QString &codProd)
{
    return produtos::FProdutoVenda(
        conexao, shell::FZeroEsquerda(filial.trimmed(), 2),
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL"))
            .toUpper(),
        shell::FZeroEsquerda(codProd.trimmed(), 6));
}

db::Resultado FMontaSqlLibPrecDesc(db::Conexao &conexao, const QString &codVenda, const QString &tipoVenda,
                                   const QString &codProd)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM LIBERAPRECODESC\n"
                                            "WHERE CODVENDA  = :PCODVENDA\n"
                                            "  AND TIPOVENDA = :PTIPOVENDA\n"
                                            "  AND CODPROD   = :PCODPROD\n"
                                            "ORDER BY DATAAUTORIZACAO"),
                             {{QStringLiteral("PCODVENDA"), codVenda},
                              {QStringLiteral("PTIPOVENDA"), tipoVenda},
                              {QStringLiteral("PCODPROD"), codProd}});
}

int PExcluiItens(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, const QString &codPedido,
                 bool pedidoDeOrcamento)
{
    if (codPedido.trimmed().isEmpty())
        return 0;
    db::Conexao &c = escopo.conexao();
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    const QString numero = shell::FZeroEsquerda(codPedido.trimmed(), 8);
    const pedidos::ChavePedido chave{filial, kTipoPedidoPdv, numero};
    const db::Resultado itens = pedidos::FLe(c, pedidos::Tabela::Itens, chave);
    const bool auditoria = !pedidoDeOrcamento && shell::FUsarLog(c);
    const bool integracao = integraPdv(c, sessao);
    for (const db::Linha &i : itens) {
        QStringList valores;
        for (const char16_t *col :
             {u"CODEMPRESA", u"TIPOPEDIDO", u"CODPEDIDO", u"CODCLIENTE", u"CODPROD", u"CODGRADE"})
            valores << i.texto(col);
        if (auditoria)
            shell::PGravaMovLog(c, sessao, QStringLiteral("PEDIDOI"), valores.join(QString()),
                                QStringLiteral("E"));
        if (integracao)
            shell::PGravaMvInteg(c, QStringLiteral("PEDIDOI"), valores.join(QLatin1Char(';')),
                                 QStringLiteral("E"), {}, QStringLiteral("PEDIDOI"));
        // What the item's before-delete handler removes with it.
        c.executar(QStringLiteral("DELETE FROM PEDIDOIKIT WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                                  ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODKIT = :PCODPROD"),
                   {{QStringLiteral("PCODEMPRESA"), filial},
                    {QStringLiteral("PTIPOPEDIDO"), kTipoPedidoPdv},
                    {QStringLiteral("PCODPEDIDO"), numero},
                    {QStringLiteral("PCODPROD"), i.texto(u"CODPROD")}});
        c.executar(
            QStringLiteral("DELETE FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                           ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODPROD = :PCODPROD AND CODGRADE = "
                           ":PCODGRADE"),
            {{QStringLiteral("PCODEMPRESA"), filial},
             {QStringLiteral("PTIPOPEDIDO"), kTipoPedidoPdv},
             {QStringLiteral("PCODPEDIDO"), numero},
             {QStringLiteral("PCODPROD"), i.texto(u"CODPROD")},
             {QStringLiteral("PCODGRADE"), i.texto(u"CODGRADE")}});
        pedidos::PExclui(escopo, pedidos::Tabela::Itens, chave,
                         {{QStringLiteral("CODCLIENTE"), i.texto(u"CODCLIENTE")},
                          {QStringLiteral("CODPROD"), i.texto(u"CODPROD")},
                          {QStringLiteral("CODGRADE"), i.texto(u"CODGRADE")}});
    }
    return itens.quantidade();
}

QString FMensagemErroGravacao(const QString &nomeDataset, OperacaoGravacao operacao,
                              const std::exception &erro)
{
    const auto *banco = dynamic_cast<const db::ErroBanco *>(&erro);
    if (!banco) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&erro);
        const QString texto = negocio ? negocio->texto() : QString::fromUtf8(erro.what());
        return QStringLiteral("Ocorreu o seguinte erro ao gravar na tabela ") + nomeDataset +
               QStringLiteral(":\r") + texto +
               QStringLiteral("\rCancele o Faturamento e refature novamente o pedido.");
    }
    if (operacao == OperacaoGravacao::Inclusao && dynamic_cast<const db::ErroChaveDuplicada *>(banco))
        return QStringLiteral("Ocorreu uma violação de chave primária ao gravar na tabela ") + nomeDataset +
               QStringLiteral(":\r") + banco->mensagem() +
               QStringLiteral(".\rO sistema não irá gravar este  pedido.");
    if (dynamic_cast<const db::ErroDeadlock *>(banco))
        return QStringLiteral("Ocorreu um erro de transação ao gravar na tabela ") + nomeDataset +
               QStringLiteral(
                   ".\rOutro usuário pode estar efetuando uma modificação neste pedido.\rO sistema não "
                   "irá gravar este pedido.");
    return QStringLiteral("Ocorreu o seguinte erro ao gravar na tabela ") + nomeDataset +
           QStringLiteral(":\r") + banco->mensagem() +
           QStringLiteral(".\rO sistema não irá gravar este  pedido.");
}

void PGravaLinhaPedido(const db::EscopoTransacao &escopo, const QString &nomeDataset,
                       OperacaoGravacao operacao, const std::function<void(db::Conexao &)> &grava)
{
    try {
        grava(escopo.conexao());
    } catch (const db::ErroUso &) {
        throw; // a fault of the program, not of the write
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(FMensagemErroGravacao(nomeDataset, operacao, e));
    }
}

pedidos::Colunas FColunasInclusaoPedidoC(const CabecalhoPedido &h)
{
    auto ouNulo = [](const QDate &d) { return d.isValid() ? db::Valor(d) : db::Valor(); };
    return {{QStringLiteral("CODEMPRESA"), h.codEmpresa},
            {QStringLiteral("TIPOPEDIDO"), h.tipoPedido},
            {QStringLiteral("CODPEDIDO"), h.codPedido},
            {QStringLiteral("DATAPEDIDO"), ouNulo(h.dataPedido)},
            {QStringLiteral("DATAPOSPAGO"), ouNulo(h.dataPosPago)},
            {QStringLiteral("DATAENTREGA"), ouNulo(h.dataEntrega)},
            {QStringLiteral("CODTVENDA"), h.codTVenda},
            {QStringLiteral("CODOPER"), h.codOper},
            {QStringLiteral("CODPRAZO"), h.codPrazo},
            {QStringLiteral("CODCLIENTE"), h.codCliente},
            {QStringLiteral("CODCLIENTE2"), h.codCliente2},
            {QStringLiteral("CODSTATUSPEDIDO"), h.codStatusPedido},
            {QStringLiteral("CODVENDEDOR"), h.codVendedor},
            {QStringLiteral("CODVENDEDOR2"), h.codVendedor2},
            {QStringLiteral("COMISSAO"), h.comissao},
            {QStringLiteral("COMISSAO2"), h.comissao2},
            {QStringLiteral("CODTRANSPT"), h.codTranspt},
            {QStringLiteral("OCCLIENTE"), h.ocCliente},
            {QStringLiteral("DESCONTOPERC"), h.descontoPerc},
            {QStringLiteral("DESCONTOVLR"), h.descontoVlr},
            {QStringLiteral("FRETE"), h.frete},
            {QStringLiteral("QTDFRETE"), h.qtdFrete},
            {QStringLiteral("CODLOCAL"), h.codLocal},
            {QStringLiteral("OBSERVACAO1"), h.observacoes.value(0)},
            {QStringLiteral("OBSERVACAO2"), h.observacoes.value(1)},
            {QStringLiteral("OBSERVACAO3"), h.observacoes.value(2)},
            {QStringLiteral("USUARIO"), h.usuario},
            {QStringLiteral("FATURADO"), h.faturado},
            {QStringLiteral("PEDIDOCLIENTE"), h.pedidoCliente},
            {QStringLiteral("CODPEDIDOVENDA"), h.codPedidoVenda},
            {QStringLiteral("CODPEDIDOTROCA"), h.codPedidoTroca},
            {QStringLiteral("CODORC"), h.codOrc},
            {QStringLiteral("CODEMPRESAORC"), h.codEmpresaOrc}};
}

void PIncluiPedidoC(const db::EscopoTransacao &escopo, const CabecalhoPedido &h)
{
    PGravaLinhaPedido(escopo, QStringLiteral("PedidoC"), OperacaoGravacao::Inclusao, [&](db::Conexao &) {
        pedidos::PInclui(escopo, pedidos::Tabela::Cabecalho, FColunasInclusaoPedidoC(h));
    });
}

RelatorioSomaDia FRelatorioSomaDia(const QString &controleSerie, const QString &totaisPdvContSer)
{
    return controleSerie != u"N" && totaisPdvContSer != u"S" ? RelatorioSomaDia::FechamentoVendas
                                                             : RelatorioSomaDia::TotaisPdv;
}

} // namespace pdv
