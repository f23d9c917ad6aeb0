// The order screen's hand-offs: the delivery plan and the optical prescriptions of its lines.
#include "PDVNFisc.h"

#include "pdv/ComplementoPedido.h"
#include "pdv/EntradaItem.h"
#include "pdv/EntregasPedido.h"
#include "pdv/PrecosPdv.h"
#include "pdv/ReceitasPedido.h"
#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/ImportaListaEscolar.h"
#include "pdv/ui/ProdutosAgreg.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QComboBox>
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

void TFPDVNFisc::PHabilitaEntregaReceitas()
{
    const EstadoPedido e = m_modelo.estado();
    const bool digitando = e == EstadoPedido::Inclusao || e == EstadoPedido::Alteracao;
    BtEntrega->setVisible(entregasPedido() && servicosPdv().defineEntrega &&
                          entregasPedido()->usaControleEntrega(m_conexao));
    BtEntrega->setEnabled(digitando || e == EstadoPedido::Consulta);
    BtReceitas->setVisible(receitasPedido() && servicosPdv().digitaReceitas &&
                           shell::FParametroSim(m_conexao, "PARACAD", "DADOSOFTALMOLOGICOSCLI"));
    // PHabilitaReceitas: the modes "I", "A", "C" and "P".
    const QString o = m_modelo.opcao();
    BtReceitas->setEnabled(o == u"I" || o == u"A" || o == u"C" || o == u"P");
    // FExisteListaEscolar: read again on each new order.
    if (e == EstadoPedido::Inclusao)
        BtImportaListaEscolar->setVisible(FExisteItemListaEscolar(m_conexao));
    BtImportaListaEscolar->setEnabled(e == EstadoPedido::Inclusao);
}

void TFPDVNFisc::BtImportaListaEscolarClick()
{
    const int nivel = TipoPrecoAtual(
        PrecoPadrao->isHidden() ? std::nullopt : std::optional<QString>(PrecoPadrao->currentText()),
        usarPrecoTipoVenda);
    const int opcao = FOpcaoPrecoListaEscolar(nivel);
    const std::optional<TListaEscolar> lista =
        servicosPdv().listaEscolar ? servicosPdv().listaEscolar(this, m_conexao, opcao)
                                   : TFImportaListaEscolar::FImportaLista(m_conexao, sessao(), opcao, this);
    if (lista)
        PImportaListaEscolar(*lista);
    GridPDV->setFocus();
}

void TFPDVNFisc::PImportaListaEscolar(const TListaEscolar &lista)
{
    m_importando = true;
    // PLimpaGrid
    GridPDV->clearContents();
    GridPDV->setRowCount(1);
    auto poe = [this](int r, int c, const QString &t) {
        GridPDV->setItem(r, c, new QTableWidgetItem(t));
        GridPDV->setCurrentCell(r, c);
    };
    for (int k = 0; k < lista.quantidade(); ++k) {
        const TItemLista &item = lista.FRetornaItem(k);
        const int r = GridPDV->rowCount() - 1;
        GridPDV->setItem(r, ColPreco,
                         new QTableWidgetItem(shell::FFormataNumero(m_param.mascaraPreco.isEmpty()
                                                                        ? QStringLiteral("###,###,##0.00")
                                                                        : m_param.mascaraPreco,
                                                                    Decimal())));
        poe(r, ColCodigo, item.FRetornaCodProd());
        PEnterGrade();
        if (FLinhaDaGrade(r).codProd.trimmed().isEmpty())
            continue;
        if (!GridPDV->isColumnHidden(ColGrade)) {
            poe(r, ColGrade, item.FRetornaCodGrade());
            PEnterGrade();
            if (FLinhaDaGrade(r).codProd.trimmed().isEmpty())
                continue;
        }
        poe(r, ColQuantidade,
            shell::FFormataNumero(m_param.mascaraQtde.isEmpty() ? QStringLiteral("###,###,##0.000")
                                                                : m_param.mascaraQtde,
                                  item.FRetornaQuantidade()));
        PEnterGrade();
        if (GridPDV->currentRow() == r && GridPDV->currentColumn() == ColPreco)
            PEnterGrade();
    }
    // The row left for the next product, or a refused one, goes.
    for (int r = GridPDV->rowCount() - 1; r > 0 && FLinhaDaGrade(r).codProd.trimmed().isEmpty(); --r)
        GridPDV->removeRow(r);
    GridPDV->setCurrentCell(GridPDV->rowCount() - 1, ColCodigo);
    m_importando = false;
}

void TFPDVNFisc::PExibeSugestoes()
{
    const int r = GridPDV->currentRow();
    if (r < 0 || m_importando || !shell::FExisteTabela(m_conexao, QStringLiteral("SUGESTVENDAS")))
        return;
    // An imported quote's lines stand as the quote has them.
    if (vinculoOrcamento().pedidoDeOrcamento && m_param.alteraPdvImp)
        return;
    const QString cod = FLinhaDaGrade(r).codProd.trimmed();
    if (cod.isEmpty())
        return;
    if (!m_produtosAgreg) {
        m_produtosAgreg = new TFProdutosAgreg(m_conexao, sessao().CodEmpresaAtual, this);
        m_produtosAgreg->PPosicaoPadrao(QRect(GridPDV->mapToGlobal(QPoint(0, 0)), GridPDV->size()));
    }
    m_produtosAgreg->PMostraSugestoes(
        cod, [this](QWidget *, const QString &escolhido) { PSugestaoEscolhida(escolhido); }, window());
}

void TFPDVNFisc::PSugestaoEscolhida(const QString &codProd)
{
    const int r = std::max(0, GridPDV->currentRow());
    if (!FLinhaDaGrade(r).codProd.trimmed().isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"),
                              S("Favor finalizar a inclusão do item no PDV."));
        GridPDV->setCurrentCell(r, ColGrade);
        GridPDV->setFocus();
        return;
    }
    GridPDV->setItem(r, ColCodigo, new QTableWidgetItem(codProd));
    GridPDV->setCurrentCell(r, ColCodigo);
    GridPDV->setFocus();
}

bool TFPDVNFisc::PSugestoesPeloTeclado()
{
    if (!m_produtosAgreg || !m_produtosAgreg->isVisible())
        return false;
    m_produtosAgreg->PTomaTeclado();
    return true;
}

void TFPDVNFisc::POcultaSugestoes()
{
    if (m_produtosAgreg)
        m_produtosAgreg->hide();
}

void TFPDVNFisc::PNovoPedidoEntregaReceitas(const QString &codPedido)
{
    POcultaSugestoes();
    m_receituarios.clear();
    m_receituariosInformados = false;
    if (IEntregasPedido *e = entregasPedido())
        e->descartaPlano();
    if (IReceitasPedido *r = receitasPedido())
        r->carregaPedido(m_conexao, codPedido, sessao().CodEmpresaAtual);
}

void TFPDVNFisc::BtEntregaClick()
{
    if (!servicosPdv().defineEntrega)
        return;
    const PedidoBalcao pedido = FPedidoDaTela();
    const shell::Recusa r = FPodeDefinirEntrega(pedido.cabecalho.codCliente, pedido.itens);
    if (r.recusada()) {
        aviso(r.texto);
        (r.campo == u"CodCliente" && CodCliente2->isVisible() ? static_cast<QWidget *>(CodCliente2)
                                                              : static_cast<QWidget *>(GridPDV))
            ->setFocus();
        return;
    }
    const DadosEntregaPdv dados = FMontaDadosEntrega(
        FDocumentoEntrega(CodPedido->text()), sessao().CodEmpresaAtual, pedido.cabecalho.codCliente,
        kTipoPedidoPdv, m_modelo.opcao(), m_param.mascaraQtde,
        pedido.cabecalho.dataEntrega.isValid() ? pedido.cabecalho.dataEntrega.toString(u"dd/MM/yyyy")
                                               : QString(),
        pedido.orcamento.codOrc, pedido.itens);
    const bool importa =
        pedido.orcamento.pedidoDeOrcamento && shell::FParametroSim(m_conexao, "PARAPDV", "IMPORTAENTREGAORC");
    servicosPdv().defineEntrega(this, m_conexao, dados, importa ? pedido.orcamento.codOrc : QString(),
                                importa ? pedido.orcamento.codEmpresaOrc : QString());
    GridPDV->setFocus();
}

void TFPDVNFisc::BtReceitasClick()
{
    if (!servicosPdv().digitaReceitas)
        return;
    const PedidoBalcao pedido = FPedidoDaTela();
    if (CodCliente2->isVisible()) {
        if (CodCliente2->text().trimmed().isEmpty()) {
            aviso(kMsgInformeClienteReceitas);
            CodCliente2->setFocus();
            return;
        }
        // A client typed without Enter has had no check yet.
        if (!FConfereClienteTela(*this, m_conexao, sessao()))
            return;
    }
    if (FLinhaDaGrade(0).codProd.trimmed().isEmpty()) {
        aviso(kMsgInformeItensReceitas);
        GridPDV->setFocus();
        return;
    }
    EntradaReceitasPdv e;
    e.modo = m_modelo.opcao();
    e.codEmpresa = sessao().CodEmpresaAtual;
    e.codPedido = CodPedido->text().trimmed().isEmpty()
                      ? QString()
                      : shell::FZeroEsquerda(CodPedido->text().trimmed(), 8);
    e.codCliente = pedido.cabecalho.codCliente;
    e.codVendedor = pedido.cabecalho.codVendedor;
    e.nivelAcesso = QString::number(int(m_modelo.nivel()));
    // PCarregaProdutosReceita: the lines with a description.
    for (int r = 0; r < GridPDV->rowCount(); ++r) {
        const ItemPedido i = FLinhaDaGrade(r);
        if (!i.descricao.trimmed().isEmpty())
            e.itens.push_back(i);
    }
    servicosPdv().digitaReceitas(this, m_conexao, e);
    GridPDV->setFocus();
}

bool TFPDVNFisc::FValidaReceitasTela(const PedidoBalcao &pedido)
{
    IReceitasPedido *receitas = receitasPedido();
    if (!receitas)
        return true;
    const bool usa = shell::FParametroSim(m_conexao, "PARACAD", "DADOSOFTALMOLOGICOSCLI") &&
                     shell::FValorParametro(m_conexao, "PARACAD", "GRAVARRECEITAS").toUpper() == u"P";
    const shell::Recusa r = FValidaReceitas(m_conexao, *receitas, usa, pedido.itens);
    if (r.aceita())
        return true;
    aviso(r.texto);
    GridPDV->setFocus();
    return false;
}

void TFPDVNFisc::PAvisaReceitasLinha(const ItemPedido &item)
{
    IReceitasPedido *receitas = receitasPedido();
    if (!receitas)
        return;
    const bool usa = shell::FParametroSim(m_conexao, "PARACAD", "DADOSOFTALMOLOGICOSCLI") &&
                     shell::FValorParametro(m_conexao, "PARACAD", "GRAVARRECEITAS").toUpper() == u"P";
    if (const QString a = FAvisoReceitasQuantidade(*receitas, usa, item); !a.isEmpty())
        aviso(a);
}

bool TFPDVNFisc::FControlaReceituariosTela(PedidoBalcao &pedido)
{
    if (!m_param.controleReceituario)
        return true;
    const std::vector<ReceituarioItem> &atual =
        m_receituariosInformados ? m_receituarios : pedido.receituarios;
    ChavePedido chave;
    chave.codEmpresa = sessao().CodEmpresaAtual;
    chave.codPedido = shell::FZeroEsquerda(pedido.cabecalho.codPedido.trimmed(), 8);
    std::vector<ReceituarioItem> lista = FListaReceituarios(
        m_conexao, atual, pedido.itens, m_modelo.estado() == EstadoPedido::Alteracao, chave);
    // Without the record dialog the numbers stay as they were.
    if (IServicosDigitacao *entrada = servicosPdv().entrada; entrada && !lista.empty())
        if (!entrada->informaReceituarios(lista))
            return false;
    m_receituarios = lista;
    m_receituariosInformados = true;
    pedido.receituarios = std::move(lista);
    return true;
}

} // namespace pdv
