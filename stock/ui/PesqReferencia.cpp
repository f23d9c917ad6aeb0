#include "stock/ui/PesqReferencia.h"

#include "shell/texto/Funcoes.h"
#include "stock/ui/GradeTeclado.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace estoque {

TFPesqReferencia::TFPesqReferencia(const std::vector<ProdutoReferencia> &lista, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Referencia "));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Produtos com referencia repetida"), this));
    Grid = new QTableWidget(int(lista.size()), 10, this);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Referência"), QStringLiteral("Descrição"),
                                     QStringLiteral("Unid. Saida"), QStringLiteral("Preço"),
                                     QStringLiteral("Marca"), QStringLiteral("Fabricante"),
                                     QStringLiteral("Ref. Fabricante"), QStringLiteral("Cod. Prod"),
                                     QStringLiteral("Estoque"), QStringLiteral("Cod. Local")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (std::size_t n = 0; n < lista.size(); ++n) {
        const ProdutoReferencia &p = lista[n];
        const QStringList t{p.referencia,
                            p.descricao,
                            p.unidadeSaida,
                            shell::FFormataNumero(QStringLiteral("#,##0.00"), p.preco).trimmed(),
                            p.marca,
                            p.fabricante,
                            p.refFabricante,
                            p.codProd,
                            shell::FFormataNumero(QStringLiteral("#,##0.000"), p.estoque).trimmed(),
                            p.codLocal};
        for (int c = 0; c < t.size(); ++c)
            Grid->setItem(int(n), c, new QTableWidgetItem(t[c]));
    }
    Grid->resizeColumnsToContents();
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->installEventFilter(this);
    v->addWidget(Grid, 1);
    auto *b = new QHBoxLayout;
    b->addWidget(new QLabel(QStringLiteral("Esc = [ Sair ]"), this));
    b->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    FAdicionaBotoes(b, {BtOk, BtCancelar});
    v->addLayout(b);
    connect(BtOk, &QPushButton::clicked, this, &TFPesqReferencia::confirma);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TFPesqReferencia::confirma);
    resize(900, 320);
    Grid->setFocus();
    Grid->setCurrentCell(0, 0);
}

void TFPesqReferencia::confirma()
{
    if (Grid->currentRow() < 0)
        return;
    m_escolha = Grid->currentRow();
    accept();
}

bool TFPesqReferencia::eventFilter(QObject *o, QEvent *e)
{
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            confirma();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace estoque
