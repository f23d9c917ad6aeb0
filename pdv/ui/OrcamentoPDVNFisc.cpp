// The order screen's quote import (BtImpOrcClick): the checks, the picker, the quote's header and
// items placed through the grid's own steps, the exchange quote and the manual-grid comparison.
#include "PDVNFisc.h"

#include "pdv/GradesPdv.h"
#include "pdv/ItemOrcamento.h"
#include "pdv/OrcamentoPdv.h"
#include "pdv/ui/CabecalhoTela.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "stock/ui/ImpOrcam.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>

namespace pdv {

const VinculoOrcamento &TFPDVNFisc::vinculoOrcamento() const
{
    if (m_modelo.estado() != EstadoPedido::Inclusao && m_pedido)
        return m_pedido->orcamento;
    return m_orcamento;
}

void TFPDVNFisc::BtImpOrcClick()
{
    if (m_modelo.estado() != EstadoPedido::Inclusao)
        return;
    EntradaBotaoOrcamento e;
    e.numPdvIgualOrc = shell::FParametroSim(m_conexao, "PARAFAT", "NUMPDVIGUALORC");
    e.numerarPdvAuto = shell::FParametroSim(m_conexao, "PARAFAT", "NUMERARPDVAUTO");
    e.numeroPedidoValido = e.numPdvIgualOrc || e.numerarPdvAuto || CodPedidoExit();
    e.dataPedidoVazia = QString(DataPedido->text()).remove(u'/').trimmed().isEmpty();
    if (const shell::Recusa r = FRecusaBotaoOrcamento(e); r.recusada()) {
        shell::mostraRecusa(this, r);
        (r.campo == u"CodPedido" ? CodPedido : DataPedido)->setFocus();
        return;
    }
    const QString operacao = CodOper->isVisible() ? CodOper->text() : QString();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PImportaOrcamento();
    QApplication::restoreOverrideCursor();
    if (CodOper->isVisible())
        CodOper->setText(operacao);
    // Alt+O left the focus on the button: with nothing imported (the picker left, a second quote
    // declined) Enter would open the picker again instead of going on with the order. The window
    // is not active again yet after the picker, so its focus child is what comes back.
    if (focusWidget() == BtImpOrc) {
        if (temItens()) {
            GridPDV->setCurrentCell(GridPDV->rowCount() - 1, ColCodigo);
            GridPDV->setFocus();
        } else {
            PFocoInicioPedido();
        }
    }
}

void TFPDVNFisc::PImportaOrcamento()
{
    const QScopedValueRollback marca(m_importando, true); // no suggestions while its lines go in
    estoque::TOrcamentoImportado escolhido;
    QApplication::setOverrideCursor(Qt::ArrowCursor); // the picker is typed in
    if (escolheOrcamento) {
        escolheOrcamento(escolhido);
    } else {
        estoque::TFImpOrcam d(m_conexao, estoque::ModeloImpOrcam::Origem::PDV, {}, this);
        d.FSelecionaOrcamento(escolhido);
    }
    QApplication::restoreOverrideCursor();
    if (escolhido.CodOrc.trimmed().isEmpty())
        return; // a quote imported before stays as it was
    PCarregaOrcamento(escolhido);
}

void TFPDVNFisc::PCarregaOrcamento(const estoque::TOrcamentoImportado &escolhido)
{
    // Step 1: a second quote replaces the first only when the seller agrees.
    if (m_orcamento.pedidoDeOrcamento || !m_orcamentoManual.isEmpty()) {
        if (!shell::confirma(QStringLiteral("Confirmação"), kPerguntaSegundoOrcamento))
            return;
    }
    TelaOrcamento tela;
    tela.codVendedor = CodVendedor->text();
    tela.codPrazo = CodPrazo->text();
    tela.tipoVendaVisivel = CodTVenda->isVisible();
    tela.dataTrabalho = sessao().dataMovimento();
    const CargaOrcamento carga = FCarregaOrcamento(m_conexao, sessao(), escolhido, tela);
    shell::mostraAvisos(carga.avisos);
    if (carga.recusada()) {
        shell::Recusa r = carga;
        r.avisos.clear();
        shell::mostraRecusa(this, r);
        if (carga.cancelaPdv)
            executa(ComandoPedido::Voltar);
        return;
    }
    const CabecalhoOrcamentoPdv &c = carga.cabecalho;

    // Step 10: a clean order, the quote's header on it.
    const QString numero = carga.numeroPedido.isEmpty() ? CodPedido->text() : carga.numeroPedido;
    PCamposLimpa();
    CodPedido->setText(numero);
    m_orcamento.pedidoDeOrcamento = true;
    m_orcamento.codOrc = c.codOrc;
    m_orcamento.codEmpresaOrc = c.codEmpresa;
    m_orcamento.codForma = c.codForma;
    m_orcamento.totalOrcamento = c.totalOrcamento;
    m_orcamento.taxaServico = c.taxaServico;
    m_promocoesOrcamento = FPromocoesOrcamento(m_conexao, c.codEmpresa, c.codOrc);
    taxaServico = c.taxaServico;
    CodCliente2->setText(c.codCliente);
    MostraCliente2->setText(c.nomeCliente);
    CodPrazo->setText(c.codPrazo);
    MostraPrazo->setText(c.codPrazo.isEmpty()
                             ? QString()
                             : shell::nomePorCodigo(m_conexao, cadastros::pesquisaCondicoes(), c.codPrazo));
    if (!c.codVendedor.isEmpty())
        PPoeVendedor(c.codVendedor, false);
    CabecalhoPedido linhas;
    linhas.codTVenda = c.codTVenda;
    linhas.codTranspt = c.codTranspt;
    if (shell::FParametroSim(m_conexao, "PARATLM", "USAVENDEDOR2"))
        linhas.codVendedor2 = c.codVendedor2;
    PMostraLinhasPedido(*this, m_conexao, linhas);
    m_descontoFrete.frete = c.frete;
    m_descontoFrete.codLocal = c.codLocal;
    m_descontoFrete.qtdFrete = c.qtdFrete;
    Observacao->setPlainText(c.observacoes.join(u'\n').trimmed());
    Comissao->setText(shell::FTextoNumero(c.comissao, 2));
    DataPedido->setText(sessao().dataMovimento().toString(QStringLiteral("dd/MM/yyyy")));
    // Step 12.
    if (DataEntrega->isVisible())
        DataEntrega->setText(c.dataEntrega.toString(QStringLiteral("dd/MM/yyyy")));

    QStringList formaPagamento, semEstoque;
    if (carga.gridManual) {
        // The seller keys the lines; F12 compares them with the quote.
        m_orcamentoManual = c.codOrc;
        m_empresaOrcManual = c.codEmpresa;
    } else {
        PCarregaItensOrcamento(carga, formaPagamento, semEstoque);
    }
    // Step 14.
    m_totalOrcamento = c.totalOrcamento;
    // Step 15: the exchange quote's goods go with the order.
    if (carga.troca.carregada) {
        m_trocaOrcamento = carga.troca;
        m_trocaOrcamento.codCliente = c.codCliente.isEmpty() ? QStringLiteral("00000000") : c.codCliente;
        m_trocaOrcamento.dataPedido = DataPedido->text();
        const Decimal total = FPedidoDaTela().totalGeral;
        m_trocaOrcamento.percentual =
            total.zero() ? Decimal() : m_trocaOrcamento.totalPedido * Decimal(100) / total;
    }
    defineStatus(0, QStringLiteral("Inclusão"));
    defineStatus(1, kStatusItensPdv);
    PCamposHabilitados(true);
    CodPedido->setEnabled(!m_param.numeracaoAutomatica && carga.numeroPedido.isEmpty());
    GridPDV->setEnabled(true);
    PMostraBotoes();
    PConfiguraGridOrcamento();
    PAplicaDescontoFrete();
    // Step 16: items refused end the import.
    for (const QString &m : {FMensagemFormaPagamentoOrc(formaPagamento), FMensagemEstoqueOrc(semEstoque)})
        if (!m.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), m);
            executa(ComandoPedido::Voltar);
            return;
        }
    if (m_param.alteraPdvImp) {
        PTravaCabecalho();
        return;
    }
    GridPDV->setCurrentCell(GridPDV->rowCount() - 1, ColCodigo);
    GridPDV->setFocus();
}

void TFPDVNFisc::PCarregaItensOrcamento(const CargaOrcamento &carga, QStringList &formaPagamento,
                                        QStringList &estoque)
{
    const CabecalhoOrcamentoPdv &c = carga.cabecalho;
    IConsultaProdutos &consulta = consultaProdutos();
    const bool importaForma = shell::FParametroSim(m_conexao, "PARATLM", "PDVIMPORTAFORMAPAGORC");
    const bool bloqueiaSemEstoque = shell::FParametroSim(m_conexao, "PARAFAT", "BLOQIMPORCINV");
    m_kits.clear();
    // The term's surcharge, once the quote's term is on the header.
    if (const std::optional<ProdutoPdv> p =
            carga.itens.empty() ? std::nullopt : consulta.porCodigo(carga.itens.front().linha.codProd))
        FPrecoDaLinha(*p);
    CargaItemOrcamento cargaItem;
    cargaItem.importaPrecoAtual = shell::FParametroSim(m_conexao, "PARAPDV", "IMPORTAORCPRECOATUAL");
    cargaItem.taxaAcrescimo = m_contextoCodigo.taxaAumento;
    cargaItem.descricaoGrade = [this](const QString &codProd, const QString &codGrade) {
        return FDescricaoGrade(m_conexao, codProd, codGrade);
    };
    cargaItem.precoAtual = [this](const ProdutoPdv &p, const QString &) { return FPrecoDaLinha(p); };
    cargaItem.regras = [this](const ProdutoPdv &p) {
        RegrasLinha r;
        r.multiplo = p.multiplo;
        r.podeAlterarPreco = FPodeAlterarPrecoTela(p.codProd);
        r.decimaisPreco = m_param.decimaisPreco;
        return r;
    };
    for (int n = 0; n < carga.semCadastro.size(); ++n)
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              kMsgProdutoOrcSemCadastro);
    std::vector<ItemPedido> itens;
    for (const ItemOrcamentoPdv &i : carga.itens) {
        m_kits.push_back(i.kit);
        ContextoCodigo ctx = contextoCodigo();
        const ResultadoItemOrcamento r = FCarregaItemOrcamento(itens, i.linha, consulta, ctx, cargaItem);
        shell::mostraAvisos(r.avisos);
        if (!r.aceito) {
            itens.back() = ItemPedido{};
            if (importaForma)
                formaPagamento << i.linha.codProd;
            if (r.semEstoque && bloqueiaSemEstoque)
                estoque << i.linha.codProd;
            else if (!importaForma && r.recusa.recusada() && !r.recusa.silenciosa)
                shell::mostraRecusa(this, r.recusa);
        }
    }
    std::erase_if(itens, [](const ItemPedido &i) { return i.codProd.trimmed().isEmpty(); });
    GridPDV->clearContents();
    GridPDV->setRowCount(int(itens.size()) + 1);
    for (int r = 0; r < int(itens.size()); ++r)
        PMostraLinha(r, itens[std::size_t(r)]);
    // The quote's discounts over the lines placed.
    Decimal total;
    for (const ItemPedido &i : itens)
        total = total + i.total();
    const DescontoOrcamento d = FDescontoOrcamento(
        c, total, CodTVenda->isVisible() ? FDescPercTipoVenda(m_conexao, CodTVenda->text()) : Decimal());
    m_descontoFrete.descontoPerc = d.percentual;
    m_descontoFrete.descontoValor = d.valor;
    m_orcamento.descPromocaoOrc = d.promocao;
}

void TFPDVNFisc::PConfiguraGridOrcamento()
{
    m_gradeSoLeitura =
        FGradeSoLeituraOrcamento(vinculoOrcamento().pedidoDeOrcamento,
                                 shell::FParametroSim(m_conexao, "PARAPDV", "VALIDAITENSORCAMENTO"));
    if (m_gradeSoLeitura)
        PDesabilitaCabecalho(*this, shell::FParametroSim(m_conexao, "PARATLM", "USAVENDEDOR2ORC"));
}

bool TFPDVNFisc::FValidaOrcManualTela(const PedidoBalcao &pedido)
{
    if (m_orcamentoManual.isEmpty())
        return true;
    const shell::Recusa r =
        FValidaOrcManual(FItensOrcamento(m_conexao, m_empresaOrcManual, m_orcamentoManual), pedido.itens);
    if (shell::mostraRecusa(this, r))
        return true;
    GridPDV->setFocus();
    return false;
}

} // namespace pdv
