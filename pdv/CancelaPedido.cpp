#include "CancelaPedido.h"

#include "orders/Pedidos.h"
#include "pdv/EntregasPedido.h"
#include "pdv/GravaPedido.h"
#include "pdv/ImportaReserva.h"
#include "pdv/MensagensPdv.h"
#include "pdv/ReservaOrcamento.h"
#include "pdv/SqlPdv.h"
#include "products/Produto.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <vector>

namespace pdv {

namespace {

struct Cancelamento
{
    db::Conexao &c;
    const db::EscopoTransacao &escopo;
    const shell::Sessao &sessao;
    const PedidoBalcao &pedido;
    QString filial, numero, cliente, troca;
    bool baixaNaGravacao = false;

    ParametrosSql chave(const QString &codPedido) const
    {
        return {{QStringLiteral("F"), filial},
                {QStringLiteral("T"), kTipoPedidoPdv},
                {QStringLiteral("P"), codPedido}};
    }
};

Cancelamento contexto(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                      const PedidoBalcao &pedido)
{
    Cancelamento x{escopo.conexao(), escopo, sessao, pedido, {}, {}, {}, {}, false};
    x.filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    x.numero = shell::FZeroEsquerda(pedido.cabecalho.codPedido.trimmed(), 8);
    x.cliente = pedido.cabecalho.codCliente.trimmed().isEmpty() ? QStringLiteral("00000000")
                                                                : pedido.cabecalho.codCliente.trimmed();
    x.troca = pedido.cabecalho.codPedidoTroca.trimmed();
    x.baixaNaGravacao = shell::FParametroSim(x.c, "PARATLM", "BAIXAESTGRVPDV");
    return x;
}

// The refusals both variants share. A billed order keeps its cash and receivables, so it is never
// cancelled here, whoever calls; its header stays locked so that no closing bills it meanwhile.
void confereCancelavel(const Cancelamento &x)
{
    const db::Resultado cab =
        pedidos::FLeTravando(x.c, pedidos::Tabela::Cabecalho, {x.filial, kTipoPedidoPdv, x.numero});
    if (!cab.vazio() && cab.primeira().texto(u"FATURADO").trimmed().toUpper() == u"S")
        throw shell::ErroNegocio(kMsgFaturadoSemAlteracao);
    if (FTemControleEntrega(x.c, x.filial, kTipoPedidoPdv, x.numero))
        throw shell::ErroNegocio(kMsgControleEntregaCancelamento);
    if (FPedidoUsadoEmTroca(x.c, x.numero, kTipoPedidoPdv, x.filial))
        throw shell::ErroNegocio(
            QStringLiteral("Este pedido não pode ser cancelado pois foi utilizado em troca."));
}

// The items of an order with their stock grade: a product of GRADE 0 or 2 moves on "0000".
struct ItemCancelado
{
    QString codProd, codGrade, gradeEstoque;
};
std::vector<ItemCancelado> itens(const Cancelamento &x, const QString &codPedido)
{
    std::vector<ItemCancelado> lista;
    for (const db::Linha &l : pedidos::FLe(x.c, pedidos::Tabela::Itens, {x.filial, kTipoPedidoPdv, codPedido},
                                           {{QStringLiteral("CODCLIENTE"), x.cliente}},
                                           {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})) {
        const auto produto = produtos::FLeProduto(x.c, l.texto(u"CODPROD"));
        const int grade = produto ? produto->grade : 0;
        const QString g = l.texto(u"CODGRADE");
        lista.push_back({l.texto(u"CODPROD"), g, grade == 0 || grade == 2 ? QStringLiteral("0000") : g});
    }
    return lista;
}

void removeEstoque(const Cancelamento &x, const QString &codPedido, const QString &codProd,
                   const QString &grade, bool troca)
{
    LinhaMvGeral l;
    l.codEmpresa = x.filial;
    l.codProd = codProd;
    l.codGrade = grade;
    l.documento = codPedido;
    l.codCliente = x.cliente;
    l.troca = troca;
    l.opcao = QStringLiteral("E");
    PGravaMvGeral(x.escopo, x.sessao, x.pedido, l);
}

void estoqueDaTroca(const Cancelamento &x)
{
    if (!x.baixaNaGravacao || x.troca.isEmpty())
        return;
    for (const ItemCancelado &i : itens(x, x.troca))
        removeEstoque(x, x.troca, i.codProd, i.gradeEstoque, true);
}

bool integra(const Cancelamento &x)
{
    return x.sessao.UsarIntegracao && shell::FParametroSim(x.c, "PARAINT", "IMPPDVNAOFISCAL");
}

void apaga(const Cancelamento &x, const char *tabela, const QString &codPedido)
{
    rodaSql(x.c,
            QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :F AND TIPOPEDIDO = :T AND CODPEDIDO = :P")
                .arg(QLatin1String(tabela)),
            x.chave(codPedido));
}

// The stock grades the cancellation gives back, locked first in the one order the save locks them in:
// a cancellation and a save on the same products wait for each other instead of crossing.
void travaGrades(const Cancelamento &x)
{
    if (!x.baixaNaGravacao)
        return;
    const db::Resultado f =
        rodaSql(x.c, QStringLiteral("SELECT CODEMPRESAMVGERAL FROM FILIAIS WHERE CODEMPRESA = :F"),
                {{QStringLiteral("F"), x.filial}});
    const QString filialMv = f.vazio() ? QString() : f.primeira().texto(u"CODEMPRESAMVGERAL").trimmed();
    std::vector<shell::MovimentoEstoque> movimentos;
    auto junta = [&](const QString &codProd, const QString &codGrade, const QString &tipoMov) {
        shell::MovimentoEstoque m;
        m.codEmpresa = filialMv.isEmpty() ? x.filial : filialMv;
        m.codProd = shell::FZeroEsquerda(codProd.trimmed(), 6);
        m.codGrade = codGrade;
        m.tipoMov = tipoMov;
        m.converterQuantPreco = QStringLiteral("N");
        m.baixarOutroProduto = QStringLiteral("S");
        movimentos.push_back(m);
    };
    for (const auto &[codPedido, tipoMov] :
         {std::pair{x.numero, kTipoPedidoPdv}, {x.troca, QStringLiteral("09")}}) {
        if (codPedido.isEmpty())
            continue;
        for (const ItemCancelado &i : itens(x, codPedido)) {
            const KitPedido *kit = x.pedido.kit(i.codProd);
            for (const QString &g : {i.codGrade, i.gradeEstoque})
                if (kit && !kit->componentes.empty())
                    for (const ComponenteKitPedido &k : kit->componentes)
                        junta(k.codProd, g, tipoMov);
                else
                    junta(i.codProd, g, tipoMov);
        }
    }
    for (const BaixaEstoque &b : x.pedido.estBaixado)
        junta(b.codProd, b.codGrade, kTipoPedidoPdv);
    shell::PTravaGradesEmOrdem(x.c, movimentos);
}

} // namespace

bool FPedidoUsadoEmTroca(db::Conexao &conexao, const QString &codPedido, const QString &tipoPedido,
                         const QString &codEmpresa)
{
    return conexao
               .consultar(QStringLiteral(
                              "SELECT COUNT(*) AS N FROM PEDIDOC WHERE CODEMPRESA = :F AND TIPOPEDIDO = :T "
                              "AND CODPEDIDOORIGINAL = :P"),
                          {{QStringLiteral("F"), codEmpresa},
                           {QStringLiteral("T"), tipoPedido},
                           {QStringLiteral("P"), codPedido}})
               .primeira()
               .inteiro(u"N") > 0;
}

void PExcluiPedido(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido)
{
    const Cancelamento x = contexto(escopo, sessao, pedido);
    confereCancelavel(x);
    travaGrades(x);
    // The order's delivery plan goes with it.
    if (IEntregasPedido *entregas = entregasPedido(); entregas && entregas->usaControleEntrega(x.c))
        if (entregas->excluiEntrega(escopo, x.numero, kTipoPedidoPdv, x.filial).recusada())
            throw shell::ErroNegocio(QStringLiteral("Não foi possivel excluir a entrega."));
    estoqueDaTroca(x);
    const bool deOrcamento = !pedido.cabecalho.codOrc.trimmed().isEmpty();
    const bool auditoria = shell::FUsarLog(x.c) && !deOrcamento;
    const bool integracao = integra(x);
    for (const ItemCancelado &i : itens(x, x.numero)) {
        const QStringList partes{x.filial, kTipoPedidoPdv, x.numero, x.cliente, i.codProd, i.codGrade};
        if (auditoria)
            shell::PGravaMovLog(x.c, sessao, QStringLiteral("PEDIDOI"), partes.join(QString()),
                                QStringLiteral("E"));
        if (integracao)
            shell::PGravaMvInteg(x.c, QStringLiteral("PEDIDOI"), partes.join(u';') + QStringLiteral(";"),
                                 QStringLiteral("E"), {}, QStringLiteral("PEDIDOI"));
        if (x.baixaNaGravacao)
            removeEstoque(x, x.numero, i.codProd, i.codGrade, false);
        ParametrosSql prm = x.chave(x.numero);
        prm.push_back({QStringLiteral("PR"), i.codProd});
        for (const char *t : {"MVLOTES", "LOTEMOVBAIXA"})
            rodaSql(x.c,
                    QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :F AND TIPOMOV = :T AND DOCUMENTO = :P "
                                   "AND CODPROD = :PR")
                        .arg(QLatin1String(t)),
                    prm);
        pedidos::PExclui(escopo, pedidos::Tabela::Itens, {x.filial, kTipoPedidoPdv, x.numero},
                         {{QStringLiteral("CODCLIENTE"), x.cliente},
                          {QStringLiteral("CODPROD"), i.codProd},
                          {QStringLiteral("CODGRADE"), i.codGrade}});
    }
    if (x.baixaNaGravacao) {
        PedidoBalcao revertido = pedido;
        PExcluiBaixas(escopo, sessao, revertido, x.numero, x.cliente);
    }
    // The reservation that fed the order is free again.
    for (const db::Linha &r : FMontaSqlReservaC(x.filial, {}, x.numero, {}).roda(x.c)) {
        const ParametrosSql prm{{QStringLiteral("R"), r.texto(u"CODRESERVA")}};
        rodaSql(x.c, QStringLiteral("UPDATE RESERVASC SET CODPEDIDO = NULL WHERE CODRESERVA = :R"), prm);
        rodaSql(x.c, QStringLiteral("UPDATE RESERVASI SET BAIXADO = 'N' WHERE CODRESERVA = :R"), prm);
    }
    const QString empresaOrc = pedido.cabecalho.codEmpresaOrc.trimmed().isEmpty()
                                   ? x.filial
                                   : pedido.cabecalho.codEmpresaOrc.trimmed();
    if (deOrcamento)
        PRestauraReserva(escopo, sessao, empresaOrc, pedido.cabecalho.codOrc.trimmed());
    const QString chavePedido = x.filial + kTipoPedidoPdv + x.numero + x.cliente;
    if (auditoria)
        shell::PGravaMovLog(x.c, sessao, QStringLiteral("PEDIDOC"), chavePedido, QStringLiteral("E"));
    if (deOrcamento)
        PMarcaOrcamento(escopo, sessao, empresaOrc, pedido.cabecalho.codOrc.trimmed(), {});
    apaga(x, "ENCEFAT", x.numero);
    if (integracao)
        shell::PGravaMvInteg(x.c, QStringLiteral("PEDIDOC"),
                             QStringList{x.filial, kTipoPedidoPdv, x.numero, x.cliente}.join(u';'),
                             QStringLiteral("E"), {}, QStringLiteral("PEDIDOC"));
    // The items' kit components and prescriptions go with them: left behind, the next order saved
    // under the number collides on them.
    for (const QString &codPedido : {x.troca, x.numero})
        if (!codPedido.isEmpty())
            for (const pedidos::Tabela t : {pedidos::Tabela::KitsItens, pedidos::Tabela::ReceitasItens})
                pedidos::PExclui(escopo, t, {x.filial, kTipoPedidoPdv, codPedido});
    if (!x.troca.isEmpty()) {
        pedidos::PExclui(escopo, pedidos::Tabela::Itens, {x.filial, kTipoPedidoPdv, x.troca});
        pedidos::PExclui(escopo, pedidos::Tabela::Cabecalho, {x.filial, kTipoPedidoPdv, x.troca});
    }
    pedidos::PExclui(escopo, pedidos::Tabela::Cabecalho, {x.filial, kTipoPedidoPdv, x.numero});
}

void PMarcaPedidoCancelado(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                           const PedidoBalcao &pedido)
{
    const Cancelamento x = contexto(escopo, sessao, pedido);
    confereCancelavel(x);
    travaGrades(x);
    if (x.baixaNaGravacao) {
        estoqueDaTroca(x);
        for (const ItemCancelado &i : itens(x, x.numero))
            removeEstoque(x, x.numero, i.codProd, i.gradeEstoque, false);
    }
    // The order's lots go with its stock: kept, they would hold the lots' balances for a cancelled order.
    for (const char *t : {"MVLOTES", "LOTEMOVBAIXA"})
        rodaSql(x.c,
                QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :F AND TIPOMOV = :T AND DOCUMENTO = :P")
                    .arg(QLatin1String(t)),
                x.chave(x.numero));
    for (const QString &p : {x.troca, x.numero}) {
        if (p.isEmpty())
            continue;
        pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, {x.filial, kTipoPedidoPdv, p},
                         {{QStringLiteral("FATURADO"), QStringLiteral("X")}},
                         {{QStringLiteral("CODCLIENTE"), x.cliente}});
    }
}

bool PExclui(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoBalcao &pedido)
{
    const QString prefixo = QStringLiteral("Não conformidade ao cancelar o PDV:\r");
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    bool marca = false;
    if (shell::FExisteCampo(conexao, QStringLiteral("PARAMECF"), QStringLiteral("IMPORTAPEDIDO"))) {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT IMPORTAPEDIDO FROM PARAMECF WHERE CODEMPRESA = :F"),
                              {{QStringLiteral("F"), filial}});
        marca = !r.vazio() && r.primeira().texto(u"IMPORTAPEDIDO").trimmed().toUpper() == u"S";
    }
    try {
        // A lock conflict with another workstation's save runs the whole cancellation again: it was
        // refused with the bare "deadlock" while the other counter sold the same products.
        shell::EsperaDeadlock espera;
        shell::executaComRetentativa(
            [&] {
                db::TransacaoDona t(conexao, QStringLiteral("PExclui"));
                if (marca)
                    PMarcaPedidoCancelado(t.escopo(), sessao, pedido);
                else
                    PExcluiPedido(t.escopo(), sessao, pedido);
                t.confirmar();
            },
            espera);
        return marca;
    } catch (...) {
        throw shell::ErroNegocio(shell::FTextoFalhaTransacao(prefixo));
    }
}

} // namespace pdv
