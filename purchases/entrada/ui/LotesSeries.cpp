#include "LotesSeries.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

namespace compras {

PainelLotesSeries::PainelLotesSeries(QWidget *parent) : QGroupBox(QStringLiteral("Lotes e Séries"), parent)
{
    setObjectName(QStringLiteral("PanelLotesSeries"));
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(6, 4, 6, 4);
    GridLotes = new QTableWidget(0, 4);
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    GridLotes->setHorizontalHeaderLabels({QStringLiteral("Lote"), QStringLiteral("Quantidade"),
                                          QStringLiteral("Fabricação"), QStringLiteral("Validade")});
    GridLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLotes->verticalHeader()->hide();
    GridLotes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GridLotes->setMaximumHeight(GridLotes->horizontalHeader()->sizeHint().height() * 5);
    ListaSeries = new QListWidget;
    ListaSeries->setObjectName(QStringLiteral("ListaSeries"));
    ListaSeries->setMaximumHeight(GridLotes->maximumHeight());
    ListaSeries->setMaximumWidth(ListaSeries->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    h->addWidget(GridLotes, 3);
    h->addWidget(ListaSeries, 2);
}

void PainelLotesSeries::mostra(const EntradaProdutos &e)
{
    const auto data = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    GridLotes->setRowCount(int(e.ListaLotes.size()));
    const int casas = e.parametros().decimaisQtde;
    for (int i = 0; i < int(e.ListaLotes.size()); ++i) {
        const LinhaLoteEntrada &l = e.ListaLotes[std::size_t(i)];
        const QStringList t{l.codLote, l.quantidade.texto(casas, QLatin1Char(',')), data(l.dtFabricacao),
                            data(l.dtValidade)};
        for (int c = 0; c < t.size(); ++c) {
            auto *item = new QTableWidgetItem(t.at(c));
            if (c == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridLotes->setItem(i, c, item);
        }
    }
    ListaSeries->clear();
    for (const SerieEntrada &s : e.seriesItem)
        ListaSeries->addItem(s.bloqueado ? s.numSerie + QStringLiteral(" (bloqueado)") : s.numSerie);
    // Shown where the branch controls them.
    GridLotes->setVisible(e.parametros().controleLote);
    ListaSeries->setVisible(e.parametros().controleSerie);
    setVisible(e.parametros().controleLote || e.parametros().controleSerie);
}

} // namespace compras
