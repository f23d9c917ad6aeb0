#include "ListaPedidosPdv.h"

#include "pdv/ui/DlgPesqPDVNFisc.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

ListaPedidosPdv::ListaPedidosPdv(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ListaPedidosPdv"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new QTableWidget(0, 11, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Filial"), QStringLiteral("Tipo"), QStringLiteral("Nº do Pedido"),
         QStringLiteral("Cliente"), QStringLiteral("Data"), QStringLiteral("Entrega"),
         QStringLiteral("Cód. Vend."), QStringLiteral("Vendedor"), QStringLiteral("Desconto"),
         QStringLiteral("Total"), QStringLiteral("Observação")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    setFocusProxy(DBGrid1);
}

QString ListaPedidosPdv::textoStatus()
{
    return QStringLiteral("Pressione <ENTER> ou Clique 2 vezes para consultar esta venda");
}

void ListaPedidosPdv::preenche(std::vector<LinhaPesquisaPedido> linhas)
{
    m_linhas = std::move(linhas);
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaPesquisaPedido &p = m_linhas[std::size_t(i)];
        const QStringList textos = {p.codEmpresa, p.tipoPedido,
                                    // As the screen shows it, so that the one found reads as the one typed.
                                    FNumeroPedido(p.codPedido).campo, p.cliente, textoData(p.dataPedido),
                                    textoData(p.dataEntrega), p.codVendedor, p.vendedor,
                                    shell::FTextoNumero(p.descontoVlr, 2),
                                    shell::FTextoNumero(p.totalVenda, 2), p.observacao1};
        for (int j = 0; j < textos.size(); ++j) {
            auto *item = new QTableWidgetItem(textos.at(j));
            if (j == 8 || j == 9)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(i, j, item);
        }
    }
    DBGrid1->resizeColumnsToContents();
    if (!m_linhas.empty())
        DBGrid1->selectRow(0);
}

std::optional<LinhaPesquisaPedido> ListaPedidosPdv::atual() const
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= int(m_linhas.size()))
        return std::nullopt;
    return m_linhas[std::size_t(linha)];
}

void ListaPedidosPdv::escolhe()
{
    if (const std::optional<LinhaPesquisaPedido> p = atual())
        Q_EMIT escolhido(*p);
}

bool ListaPedidosPdv::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            escolhe();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Q_EMIT volta();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

std::optional<std::vector<LinhaPesquisaPedido>>
FPesquisaPedidosTela(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent)
{
    const std::optional<FiltroPedidos> filtro = TFDlgPesqPDVNFisc::FEscolhe(conexao, sessao, parent);
    if (!filtro)
        return std::nullopt;
    std::vector<LinhaPesquisaPedido> linhas;
    try {
        linhas = FPesquisaPedidos(conexao, sessao.CodEmpresaAtual, *filtro);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("Atenção: Ocorreu o seguinte erro ao efetuar a pesquisa:\r") +
                                  QString::fromUtf8(e.what()) +
                                  QStringLiteral("\rA pesquisa será cancelada."));
        return std::nullopt;
    }
    if (linhas.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("Não existem PDVs cadastrados."));
        return std::nullopt;
    }
    return linhas;
}

} // namespace pdv
