#include "pdv/PedidoDaTela.h"

#include "pdv/PrecosPdv.h"
#include "pdv/TrocaPdv.h"
#include "shell/texto/Funcoes.h"

#include <QDate>
#include <QStringList>

namespace pdv {

namespace {

QDate data(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The memo's first three lines, as many as there are.
QStringList tresLinhas(const QString &texto)
{
    QStringList obs = texto.split(u'\n');
    obs.resize(3);
    return obs;
}

void preencheCabecalho(CabecalhoPedido &c, const CamposPedidoTela &t)
{
    c.codEmpresa = t.codEmpresa;
    c.codPedido = t.codPedido.trimmed();
    if (const QDate d = data(t.dataPedido); d.isValid())
        c.dataPedido = d;
    else if (!c.dataPedido.isValid())
        c.dataPedido = QDate::fromString(t.dataMovimento, QStringLiteral("dd/MM/yyyy"));
    c.dataEntrega = data(t.dataEntrega);
    c.codCliente = t.codCliente.trimmed();
    c.nomeCliente = t.nomeCliente;
    if (t.cliente2Visivel) {
        c.codCliente2 = t.codCliente2.trimmed();
        c.nomeCliente2 = t.nomeCliente2;
    }
    c.codVendedor = t.codVendedor.trimmed();
    c.codPrazo = t.codPrazo.trimmed();
    c.pedidoCliente = t.pedidoCliente.trimmed();
    c.codTVenda = t.codTVenda.trimmed();
    c.codOper = t.codOper.trimmed();
    c.codTranspt = t.codTranspt.trimmed();
    c.codProfissional = t.codProfissional.trimmed();
    c.codVendedor2 = t.codVendedor2.trimmed();
    c.comissao = shell::FValorDigitado(t.comissao, 2);
    c.comissao2 = shell::FValorDigitado(t.comissao2, 2);
    c.dataPosPago = t.dataVenPosVisivel ? data(t.dataVenPos) : QDate();
    c.observacoes = tresLinhas(t.observacao);
}

} // namespace

PedidoBalcao FPedidoDosCampos(const CamposPedidoTela &t)
{
    const bool inclusao = t.estado == EstadoPedido::Inclusao;
    PedidoBalcao p = t.estado == EstadoPedido::Alteracao && t.carregado ? *t.carregado : PedidoBalcao{};
    p.dadosTroca = t.troca;
    preencheCabecalho(p.cabecalho, t);
    p.codLocalVenda = t.descontoFrete.codLocal;
    p.freteVenda = t.descontoFrete.frete;
    p.qtdFreteVenda = t.descontoFrete.qtdFrete;
    p.descontoTipoVenda = t.descontoTipoVenda;
    p.percDescontoVenda = t.descontoFrete.descontoPerc;
    p.vlrDescontoVenda = t.descontoFrete.descontoValor;
    if (inclusao) {
        p.orcamento = t.orcamento;
        if (t.trocaOrcamento.carregada && !p.troca.carregada)
            p.troca = t.trocaOrcamento;
    }
    p.itens.clear();
    for (const ItemPedido &i : t.linhas)
        if (!i.codProd.isEmpty())
            p.itens.push_back(i);
    // The total as the screen shows it (PAplicaDescontoFrete): what the save checks and bills.
    std::vector<Decimal> totais;
    for (const ItemPedido &i : p.itens)
        totais.push_back(i.total());
    // A shown order's own quote, else the one being imported.
    const VinculoOrcamento &vinculo = !inclusao && t.carregado ? t.carregado->orcamento : t.orcamento;
    DescontoPedido d;
    d.descontoTipoVenda = t.descontoTipoVenda;
    d.percentual = t.descontoFrete.descontoPerc;
    d.valor = t.descontoFrete.descontoValor;
    d.descPromocaoOrc = vinculo.descPromocaoOrc;
    p.totalGeral = PAplicaDescontoTotal(totais, d, t.descontoFrete.frete, t.taxaAumento, false);
    PMarcaKits(p, t.kits);
    // The reservation imported into a new order goes with it: its save takes it.
    if (inclusao && !t.codReservaImportada.isEmpty()) {
        p.reserva.reservaImportada = true;
        p.reserva.codReservaImportada = t.codReservaImportada;
    }
    return p;
}

void PMarcaKits(PedidoBalcao &pedido, const std::vector<KitPedido> &kits)
{
    pedido.kits = kits;
    for (ItemPedido &i : pedido.itens) {
        const KitPedido *k = pedido.kit(i.codProd);
        i.ehKit = k && !k->componentes.empty();
    }
}

PedidoAGravar FPedidoAGravar(PedidoBalcao pedido, const CamposGravacaoTela &t)
{
    PedidoAGravar g;
    g.pedido = std::move(pedido);
    PTotalizaTroca(g.pedido.dadosTroca, g.pedido.totalGeral);
    g.gravacao.opcao = t.alteracao ? QStringLiteral("A") : QStringLiteral("I");
    g.gravacao.botao = t.botao;
    g.gravacao.gravaComplemento = t.profissionalVisivel;
    g.gravacao.prontaEntrega = t.prontaEntrega;
    g.codPedidoCampo = t.codPedido.trimmed();
    g.senhaLiberacao = t.senhaVisivel ? t.senhaLib : QString();
    g.liberadoPorSupervisor = t.liberadoPorSupervisor;
    g.liberacaoRemota = t.liberacaoRemota.chave;
    g.motivoLiberacao = t.liberacaoRemota.motivo;
    g.dataEntregaVisivel = t.dataEntregaVisivel;
    g.turno = t.turno;
    return g;
}

} // namespace pdv
