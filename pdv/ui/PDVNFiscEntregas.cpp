// The order screen's hand-offs: the delivery plan and the optical prescriptions of its lines.
#include "PDVNFisc.h"

#include "pdv/ComplementoPedido.h"
#include "pdv/EntregasPedido.h"
#include "pdv/ReceitasPedido.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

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
}

void TFPDVNFisc::PNovoPedidoEntregaReceitas(const QString &codPedido)
{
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
    if (CodCliente2->isVisible() && CodCliente2->text().trimmed().isEmpty()) {
        aviso(kMsgInformeClienteReceitas);
        CodCliente2->setFocus();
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
    if (IOrderEntryServices *entrada = servicosPdv().entrada; entrada && !lista.empty())
        if (!entrada->informaReceituarios(lista))
            return false;
    m_receituarios = lista;
    m_receituariosInformados = true;
    pedido.receituarios = std::move(lista);
    return true;
}

} // namespace pdv
