#include "AlteraCFOPCSTnaNF.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace faturamento {

namespace {

// Only digits, at most `tamanho` of them, in the CST and CFOP cells.
class DelegadoDigitos : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &,
                          const QModelIndex &indice) const override
    {
        auto *e = new QLineEdit(pai);
        const int tamanho = indice.column() == 2 ? 3 : 4;
        e->setMaxLength(tamanho);
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(tamanho)), e));
        return e;
    }
};

} // namespace

TFAlteraCFOPCSTnaNF::TFAlteraCFOPCSTnaNF(db::Conexao &conexao, const QString &nop, const QString &nop2,
                                         QWidget *parent)
    : QDialog(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FAlteraCFOPCSTnaNF"));
    setWindowTitle(QString::fromUtf8("Confirmação de cfop´s dos itens"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QString::fromUtf8("Cfop´s do tipo de operação"), this));
    Nop = new QLineEdit(nop, this);
    Nop->setObjectName(QStringLiteral("Nop"));
    Nop2 = new QLineEdit(nop2, this);
    Nop2->setObjectName(QStringLiteral("Nop2"));
    for (QLineEdit *e : {Nop, Nop2}) {
        e->setReadOnly(true);
        e->setInputMask(QStringLiteral("9999/9999;_"));
        e->setFixedWidth(90);
        topo->addWidget(e);
    }
    topo->addStretch(1);
    v->addLayout(topo);
    Grid = new QTableWidget(0, 4, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Código"), QString::fromUtf8("Descrição"),
                                     QStringLiteral("CST"), QStringLiteral("CFOP")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Grid->verticalHeader()->setVisible(false);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Grid->setItemDelegateForColumn(2, new DelegadoDigitos(Grid));
    Grid->setItemDelegateForColumn(3, new DelegadoDigitos(Grid));
    Grid->installEventFilter(this);
    v->addWidget(Grid, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {BtOk, BtCancelar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtSair->setObjectName(QStringLiteral("BtSair"));
    v->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFAlteraCFOPCSTnaNF::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFAlteraCFOPCSTnaNF::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::close);
    resize(720, 420);
}

void TFAlteraCFOPCSTnaNF::PCarregaItens(const QString &codEmpresa, const QString &tipoPedido,
                                        const QString &codCliente, const QString &codPedido)
{
    m_chave = {codEmpresa, tipoPedido, codCliente, codPedido};
    m_lidos = FItensCfopPedido(m_cx, m_chave);
    mostra(m_lidos);
}

void TFAlteraCFOPCSTnaNF::PCarregaLinhas(const std::vector<ItemCfop> &linhas)
{
    m_antesDeGravar = true;
    m_lidos = linhas;
    mostra(m_lidos);
}

void TFAlteraCFOPCSTnaNF::FConfirmaLinhas(db::Conexao &conexao, std::vector<ItemCfop> &linhas,
                                          const QString &nop, const QString &nop2, QWidget *parent)
{
    TFAlteraCFOPCSTnaNF d(conexao, nop, nop2, parent);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    d.PCarregaLinhas(linhas);
    d.exec();
    linhas = d.linhasConfirmadas();
}

void TFAlteraCFOPCSTnaNF::mostra(const std::vector<ItemCfop> &itens)
{
    Grid->setRowCount(int(itens.size()) + 1);
    for (int r = 0; r <= int(itens.size()); ++r) {
        const ItemCfop x = r < int(itens.size()) ? itens[std::size_t(r)] : ItemCfop{};
        const QString textos[] = {x.codProd, x.descricao, x.cst, x.cfop};
        for (int c = 0; c < 4; ++c) {
            auto *it = new QTableWidgetItem(textos[c]);
            // Only the CST and CFOP of an item are typed.
            if (c < 2 || r == int(itens.size()))
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            Grid->setItem(r, c, it);
        }
    }
    if (Grid->rowCount() > 0)
        Grid->selectRow(0);
}

std::vector<ItemCfop> TFAlteraCFOPCSTnaNF::linhasDaGrade() const
{
    std::vector<ItemCfop> r;
    for (int i = 0; i + 1 < Grid->rowCount(); ++i)
        r.push_back({Grid->item(i, 0)->text(), Grid->item(i, 1)->text(), Grid->item(i, 2)->text().trimmed(),
                     Grid->item(i, 3)->text().trimmed()});
    return r;
}

void TFAlteraCFOPCSTnaNF::editaCfop(int linha)
{
    Grid->setCurrentCell(linha, 3);
    Grid->editItem(Grid->item(linha, 3));
}

void TFAlteraCFOPCSTnaNF::BtOkClick()
{
    const std::vector<ItemCfop> editados = linhasDaGrade();
    const ConfirmacaoCfop c =
        m_antesDeGravar ? FConfereCfops(m_cx, editados, Nop->text(), Nop2->text())
                        : FConfirmaCfops(m_cx, m_chave, m_lidos, editados, Nop->text(), Nop2->text());
    if (c.recusa.recusada()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, c.recusa.texto);
        if (c.linha >= 0)
            editaCfop(c.linha);
        return;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, kMsgCfopsAlterados);
    if (m_antesDeGravar) {
        m_lidos = editados;
        mostra(m_lidos);
        return;
    }
    m_alterou = c.alteradas > 0;
    PCarregaItens(m_chave.codEmpresa, m_chave.tipoPedido, m_chave.codCliente, m_chave.codPedido);
}

void TFAlteraCFOPCSTnaNF::BtCancelarClick()
{
    mostra(m_lidos);
    Grid->setFocus();
}

bool TFAlteraCFOPCSTnaNF::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Grid && evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && Grid->currentRow() >= 0 &&
            Grid->currentRow() + 1 < Grid->rowCount()) {
            const std::vector<ItemCfop> linhas = linhasDaGrade();
            const shell::Recusa r =
                FValidaItemCfop(m_cx, linhas[std::size_t(Grid->currentRow())], Nop->text(), Nop2->text());
            if (r.recusada()) {
                shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, r.texto);
                editaCfop(Grid->currentRow());
            } else {
                focusNextChild();
            }
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFAlteraCFOPCSTnaNF::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        if (m_alterou) {
            m_alterou = false;
            BtCancelarClick();
        } else {
            close();
        }
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace faturamento
