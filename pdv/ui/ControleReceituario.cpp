#include "ControleReceituario.h"

#include "pdv/ReceitasPedido.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pdv {

namespace {

enum Coluna
{
    ColProduto = 0,
    ColDescricao,
    ColNumero
};

// NUMRECEITUARIO holds 10 characters, digits only.
class DelegadoNumero : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, o, i);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setMaxLength(10);
            e->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), e));
        }
        return w;
    }
};

} // namespace

TFControleReceituario::TFControleReceituario(const std::vector<ReceituarioItem> &lista, QWidget *parent)
    : QDialog(parent), m_lista(lista)
{
    setObjectName(QStringLiteral("FControleReceituario"));
    setWindowTitle(QStringLiteral("Controle de Receituário"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Informe o receituário de cada produto:"), this));
    Grid = new QTableWidget(int(lista.size()), 3, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Descrição Produto"), QStringLiteral("Receituário")});
    Grid->verticalHeader()->hide();
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setItemDelegate(new DelegadoNumero(Grid));
    Grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    Grid->setColumnWidth(ColProduto, 80);
    Grid->setColumnWidth(ColNumero, 120);
    Grid->horizontalHeader()->setSectionResizeMode(ColDescricao, QHeaderView::Stretch);
    for (int r = 0; r < int(lista.size()); ++r) {
        const ReceituarioItem &x = lista[std::size_t(r)];
        const QString textos[] = {x.codProd, x.descricao, x.numReceituario};
        for (int c = 0; c < 3; ++c) {
            auto *i = new QTableWidgetItem(textos[c]);
            if (c != ColNumero)
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            Grid->setItem(r, c, i);
        }
    }
    if (!lista.empty())
        Grid->setCurrentCell(0, ColNumero);
    Grid->installEventFilter(this);
    // Enter that ends a number's editing moves on as Enter on the grid does.
    connect(Grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] { avanca(); });
            });
    raiz->addWidget(Grid, 1);
    CbRepete = new QCheckBox(QStringLiteral("Repetir número do receituário ao confirmar"), this);
    CbRepete->setObjectName(QStringLiteral("CbRepete"));
    raiz->addWidget(CbRepete);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto botao = [this, botoes](const QString &legenda, const char *nome) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtOK = botao(QStringLiteral("&OK"), "BtOK");
    BtLimpar = botao(QStringLiteral("&Limpar"), "BtLimpar");
    BtSair = botao(QStringLiteral("&Sair"), "BtSair");
    raiz->addLayout(botoes);
    connect(BtOK, &QPushButton::clicked, this, &TFControleReceituario::confirma);
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < Grid->rowCount(); ++r)
            Grid->item(r, ColNumero)->setText(QString());
        Grid->setFocus();
        Grid->setCurrentCell(0, ColNumero);
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->livre(Grid);
    resize(560, 260);
}

bool TFControleReceituario::FInformaReceituarios(std::vector<ReceituarioItem> &lista, QWidget *parent)
{
    // Nothing to number: nothing to show.
    if (lista.empty())
        return true;
    TFControleReceituario d(lista, parent);
    if (d.exec() != QDialog::Accepted)
        return false;
    lista = d.lista();
    return true;
}

void TFControleReceituario::confirma()
{
    std::vector<ReceituarioItem> l = m_lista;
    for (int r = 0; r < int(l.size()); ++r)
        l[std::size_t(r)].numReceituario = Grid->item(r, ColNumero)->text().trimmed();
    std::vector<ReceituarioItem> informados = l;
    if (!FReceituariosCompletos(informados)) {
        // The save stops on a product without its number: it is asked for here, where it is typed.
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Informe o receituário de todos os produtos."));
        for (int r = 0; r < int(l.size()); ++r)
            if (l[std::size_t(r)].numReceituario.isEmpty()) {
                Grid->setCurrentCell(r, ColNumero);
                break;
            }
        Grid->setFocus();
        return;
    }
    m_lista = std::move(informados);
    accept();
}

void TFControleReceituario::avanca()
{
    const int r = Grid->currentRow();
    if (r + 1 < Grid->rowCount()) {
        // With the repeat box, the number goes down into every later row still blank.
        const QString numero = Grid->item(r, ColNumero)->text().trimmed();
        if (CbRepete->isChecked() && !numero.isEmpty())
            for (int k = r + 1; k < Grid->rowCount(); ++k)
                if (Grid->item(k, ColNumero)->text().trimmed().isEmpty())
                    Grid->item(k, ColNumero)->setText(numero);
        Grid->setCurrentCell(r + 1, ColNumero);
    } else {
        BtOK->setFocus();
    }
}

bool TFControleReceituario::eventFilter(QObject *o, QEvent *e)
{
    // Enter goes down the numbers and, from the last, confirms.
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (Grid->indexWidget(Grid->currentIndex()))
                return false;
            avanca();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace pdv
