// The order screen's F12 (BtFaturarClick): the order checked once more, then handed to the closing
// form through its port.
#include "PDVNFisc.h"

#include "pdv/CabecalhoPedido.h"
#include "pdv/ComplementoPedido.h"
#include "pdv/MensagensPdv.h"
#include "pdv/RefaturaPedido.h"
#include "pdv/TrocaPdv.h"
#include "pdv/encerramento/PassagemEncerramento.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/ui/CabecalhoTela.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), texto);
}

} // namespace

int TFPDVNFisc::FLinhaDaGradeDoItem(int indice) const
{
    for (int r = 0, n = -1; r < GridPDV->rowCount() && indice >= 0; ++r)
        if (!FLinhaDaGrade(r).codProd.isEmpty() && ++n == indice)
            return r;
    return -1;
}

bool TFPDVNFisc::FChecaFaturamento(PedidoBalcao &pedido)
{
    // The line being keyed is confirmed first: a product that did not pass keeps the order.
    if (const int r = GridPDV->currentRow(); r >= 0 && !FLinhaDaGrade(r).codProd.isEmpty()) {
        // The cell being typed is committed as leaving it would.
        if (QWidget *f = QApplication::focusWidget(); f && f != GridPDV && GridPDV->isAncestorOf(f))
            GridPDV->setFocus();
        if (!FValidaLinhaTela(r)) {
            GridPDV->setFocus();
            return false;
        }
    }
    pedido = FPedidoDaTela();
    if (m_modelo.estado() == EstadoPedido::Consulta && m_pedido) {
        pedido.estBaixado = m_pedido->estBaixado;
        pedido.receituarios = m_pedido->receituarios;
    }
    if (!FChecaRepetidosTela(pedido))
        return false;
    if (FLinhaDaGrade(0).codProd.isEmpty() || pedido.itens.empty()) {
        aviso(S("Não há produtos digitados. Impossível a gravação."));
        GridPDV->setFocus();
        return false;
    }
    if (!FValidaReceitasTela(pedido) || !FControlaReceituariosTela(pedido))
        return false;
    if (!FValidaReceituario(m_conexao, m_param.controleReceituario, pedido)) {
        aviso(kMsgSemReceituario);
        GridPDV->setFocus();
        return false;
    }
    // The header: client, seller, commissions, operation, carrier, delivery date, the header's own
    // checks and the price type.
    if (!FValidaCabecalhoTela(*this, m_conexao, sessao(), m_modelo.opcao() == u"I" ? S("I") : S("A")))
        return false;
    pedido = FPedidoDaTela(); // with the codes the checks completed
    pedido.cabecalho.codOper = FCodOperTela(*this, m_conexao, sessao());
    // Said before the payment is typed: the closing refuses such a sale all the same.
    if (!cadastros::FOperacaoCadastrada(m_conexao, pedido.cabecalho.codOper)) {
        aviso(kMsgOperacaoVendaNaoCadastrada);
        GridPDV->setFocus();
        return false;
    }
    if (m_modelo.estado() == EstadoPedido::Consulta && m_pedido) {
        pedido.estBaixado = m_pedido->estBaixado;
        pedido.receituarios = m_pedido->receituarios;
    }
    if (m_receituariosInformados)
        pedido.receituarios = m_receituarios;
    if (shell::FParametroSim(m_conexao, "PARATLM", "GERARRECDATAENTREGA") && DataEntrega->isVisible() &&
        !pedido.cabecalho.dataEntrega.isValid()) {
        aviso(S("Preencha o campo Data de Entrega."));
        DataEntrega->setFocus();
        return false;
    }
    if (shell::FParametroSim(m_conexao, "PARAFAT", "INFVEND") &&
        pedido.cabecalho.codVendedor.trimmed().isEmpty()) {
        aviso(S("Vendedor não pode ficar em branco."));
        CodVendedor->setFocus();
        return false;
    }
    // The lines keyed by hand for a quote, once the header passed.
    if (!FValidaOrcManualTela(pedido))
        return false;
    const LinhasEncerramento linhas =
        FChecaLinhasEncerramento(consultaProdutos(), pedido.itens,
                                 shell::FParametroSim(m_conexao, "PARAPDV", "VALIDARMULTIPLOS"), false);
    if (!shell::mostraRecusa(this, linhas)) {
        if (const int r = FLinhaDaGradeDoItem(linhas.linha); r >= 0)
            GridPDV->setCurrentCell(r, ColQuantidade);
        GridPDV->setFocus();
        return false;
    }
    // The credit limit of a sale on credit.
    const QString regraLimite = shell::FValorParametro(m_conexao, "PARAFAT", "CHECALIMITECLIENTE").toUpper();
    if ((regraLimite == u"S" || regraLimite == u"P") && FVendaAPrazo(m_conexao, CodPrazo->text())) {
        EntradaLimiteEncerramento e;
        e.checaLimiteCliente = regraLimite;
        e.codCliente = CodCliente2->text().trimmed();
        e.nomeCliente = MostraCliente2->text();
        e.codPrazo = CodPrazo->text().trimmed();
        e.prazoVisivel = CodPrazo->isVisible();
        e.pedidoDeOrcamento = pedido.orcamento.pedidoDeOrcamento;
        e.totalGeral = pedido.totalGeral;
        e.senhaLiberacao = SenhaLib->isVisible() ? SenhaLib->text() : QString();
        e.liberado = liberadoPorSupervisor;
        e.liberacaoRemota = liberacaoRemota;
        const LimiteEncerramento r = FChecaLimiteEncerramento(m_conexao, sessao(), e);
        shell::mostraRecusa(this, r);
        if (r.liberadoRemoto) {
            // Approved once: the order stands released and the request is done with.
            liberadoPorSupervisor = true;
            liberacaoRemota.motivo.clear();
        }
        switch (r.acao) {
        case AcaoLimiteEncerramento::Nenhuma:
            break;
        case AcaoLimiteEncerramento::MostraLiberacao:
            botaoGravacao = BtFaturar->objectName();
            limiteExcedido = true; // LiberacaoCredito: a remote request asks for reason "06"
            PMostraSenhaLiberacao(*this, true);
            SenhaLib->setFocus();
            return false;
        case AcaoLimiteEncerramento::FocaSenha:
            SenhaLib->clear();
            SenhaLib->setFocus();
            return false;
        case AcaoLimiteEncerramento::CancelaPedido:
            TotalGeral->setText(S("0,00"));
            BtCancelar->click();
            return false;
        }
    }
    // The stock of the lines, the price against the cost and the discount limit.
    if (!FChecaEncerramento())
        return false;
    // The lines' totals may have been worked out again.
    {
        const QString codOper = pedido.cabecalho.codOper;
        const auto estBaixado = pedido.estBaixado;
        auto receituarios = std::move(pedido.receituarios);
        pedido = FPedidoDaTela();
        pedido.cabecalho.codOper = codOper;
        pedido.estBaixado = estBaixado;
        pedido.receituarios = std::move(receituarios);
    }
    PFinalBotoesDesab();
    if (!FConfEstPrecoTela(pedido)) {
        PFinalBotoesHab();
        GridPDV->setFocus();
        return false;
    }
    return true;
}

ChavePedido TFPDVNFisc::FChavePedidoTela(const PedidoBalcao &pedido) const
{
    ChavePedido c;
    c.codEmpresa = shell::FZeroEsquerda(sessao().CodEmpresaAtual.trimmed(), 2);
    c.codPedido = CodPedido->text().trimmed().isEmpty()
                      ? QString()
                      : shell::FZeroEsquerda(CodPedido->text().trimmed().right(8), 8);
    c.codCliente = pedido.cabecalho.codCliente.trimmed().isEmpty()
                       ? S("00000000")
                       : shell::FZeroEsquerda(pedido.cabecalho.codCliente.trimmed(), 8);
    return c;
}

DadosEncerramento TFPDVNFisc::FDadosEncerramentoTela(const PedidoBalcao &pedido) const
{
    DadosEncerramento d;
    d.chave = FChavePedidoTela(pedido);
    const TotaisEncerramento t = FTotaisEncerramento(pedido, m_param.naoInsereFrete);
    d.totalVenda = t.totalVenda;
    d.totalGeral = t.totalGeral;
    d.desconto = t.descontoCalculado;
    // The exchange's value counts as a discount of the closing, which works its change out again.
    if (pedido.dadosTroca.vendaComTroca) {
        EstadoTroca troca = pedido.dadosTroca;
        PTotalizaTroca(troca, t.totalGeral);
        d.vlrTroca = troca.totalTroca;
        if (!t.totalVenda.zero())
            d.percDescontoTroca = d.vlrTroca * Decimal(100) / t.totalVenda;
    }
    if (pedido.orcamento.pedidoDeOrcamento || pedido.dadosTroca.vendaComTroca) {
        d.desconto += d.vlrTroca;
        d.recalculaTroco = true;
    }
    d.codCliente = CodCliente2->text().trimmed();
    d.nomeCliente = MostraCliente2->text();
    d.clienteVisivel = !CodCliente2->isHidden();
    d.codPrazo = CodPrazo->text().trimmed();
    d.nomePrazo = MostraPrazo->text();
    d.observacoes = pedido.cabecalho.observacoes;
    ParametrosCabecalho datas;
    datas.gerarRecDataEntrega = shell::FParametroSim(m_conexao, "PARATLM", "GERARRECDATAENTREGA");
    datas.gerarRecDataFatura = shell::FParametroSim(m_conexao, "PARATLM", "GERARRECDATAFATURA");
    d.dataReceber = FDataReceber(datas, pedido.cabecalho.dataPedido, pedido.cabecalho.dataEntrega,
                                 sessao().dataMovimento());
    d.pedido = pedido;
    d.gravacao.opcao = m_modelo.estado() == EstadoPedido::Inclusao ? S("I") : S("A");
    d.gravacao.botao = BotaoGravacao::Faturar;
    d.gravacao.gravaComplemento = CodProfissional->isVisible();
    d.gravacao.prontaEntrega = FProntaEntregaTela(*this, m_conexao, sessao());
    return d;
}

void TFPDVNFisc::BtFaturarClick()
{
    PedidoBalcao pedido;
    if (!FChecaFaturamento(pedido))
        return;
    encerraNaTela(FDadosEncerramentoTela(pedido));
}

void TFPDVNFisc::BtRefaturarClick()
{
    if (!m_pedido || !m_podeRefaturar || m_modelo.estado() != EstadoPedido::Consulta)
        return;
    ICancelamentoFaturamento *cancelamento = cancelamentoInstalado();
    if (!cancelamento) {
        aviso(kMsgCancelamentoNaoInstalado);
        return;
    }
    const auto daTela = [this] {
        PedidoBalcao p = FPedidoDaTela();
        p.cabecalho.codOper = FCodOperTela(*this, m_conexao, sessao());
        p.estBaixado = m_pedido->estBaixado;
        p.receituarios = m_pedido->receituarios;
        return p;
    };
    PedidoBalcao pedido = daTela();
    if (!shell::mostraRecusa(this,
                             FVerificaRefaturamento(m_conexao, *cancelamento, FChavePedidoTela(pedido))))
        return;
    if (!FConfereTotaisEDesconto(pedido))
        return;
    pedido = daTela(); // the totals may have been worked out again
    DadosEncerramento dados = FDadosEncerramentoTela(pedido);
    dados.refatura = true;
    // The mode's status while the closing has the order; back to it when the closing is left.
    const QString status = textoStatus(0);
    defineStatus(0, S("FATURANDO"));
    encerraNaTela(std::move(dados));
    if (textoStatus(0) == u"FATURANDO")
        defineStatus(0, status);
}

void TFPDVNFisc::encerraNaTela(DadosEncerramento dados)
{
    // F12 of a consultation closes the order as an alteration and comes back to it.
    const bool deConsulta = m_modelo.estado() == EstadoPedido::Consulta;
    dados.limpaSenhaLiberacao = [this] {
        if (SenhaLib->isVisible())
            SenhaLib->clear();
    };
    // The closing's client and term stay on the screen whether or not it completes.
    dados.recebeClientePrazo = [this](const DadosEncerramento &d) {
        CodCliente2->setText(d.codCliente);
        MostraCliente2->setText(d.nomeCliente);
        CodPrazo->setText(d.codPrazo);
        MostraPrazo->setText(d.nomePrazo);
    };
    // The remote release served this order's checks; the closing asks its own.
    liberacaoRemota = {};
    m_modelo.aplica(ComandoPedido::Faturar);
    PMostraBotoes();
    const ResultadoEncerramento r =
        servicosPdv().encerramento ? servicosPdv().encerramento->encerra(dados) : ResultadoEncerramento{};
    m_retorno.vendaEncerrada = r.vendaEncerrada;
    m_retorno.iniciarInclusao = r.iniciarInclusao;
    if (!r.numero.isEmpty())
        m_numeroGravado = r.numero;
    m_modelo.aplica(r.vendaEncerrada ? ComandoPedido::ConfirmaEncerramento
                                     : ComandoPedido::DesisteEncerramento);
    if (m_modelo.estado() == EstadoPedido::Encerrado) {
        PMostraSenhaLiberacao(*this, false);
        limiteExcedido = false;
        liberadoPorSupervisor = false;
        m_modelo.aplica(ComandoPedido::ProximoPedido);
        PExecutaOpcao();
        if (!m_retorno.codVendedorFixo.trimmed().isEmpty())
            PPoeVendedor(m_retorno.codVendedorFixo.trimmed(), true);
        return;
    }
    if (deConsulta)
        m_modelo.carregaPedido();
    PMostraBotoes();
    PFinalBotoesHab();
    GridPDV->setFocus();
}

} // namespace pdv
