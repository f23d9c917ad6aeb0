#include "PaginasProduto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace produtos {

TPaginaAplicacoes::TPaginaAplicacoes(QWidget *pai) : QListWidget(pai)
{
    setObjectName(QStringLiteral("ListaAplic"));
}

void TPaginaAplicacoes::mostra(const QStringList &todas, const QStringList &doProduto)
{
    clear();
    for (const QString &a : todas) {
        // Shown a space apart from its mark; the name itself kept whole for the save.
        auto *item = new QListWidgetItem(u' ' + a, this);
        item->setData(Qt::UserRole, a);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(doProduto.contains(a) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList TPaginaAplicacoes::marcadas() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            l << item(i)->data(Qt::UserRole).toString();
    return l;
}

bool TPaginaAplicacoes::avanca()
{
    if (currentRow() + 1 >= count())
        return false;
    setCurrentRow(currentRow() + 1);
    return true;
}

TPaginaComplementos::TPaginaComplementos(QWidget *pai) : QWidget(pai)
{
    auto *g = new QGridLayout(this);
    TipoLista = new QComboBox(this);
    TipoLista->setObjectName(QStringLiteral("rgTipoLista"));
    TipoLista->addItems({QStringLiteral("Não utiliza"), QStringLiteral("Positiva"),
                         QStringLiteral("Negativa"), QStringLiteral("Neutra")});
    g->addWidget(new QLabel(QStringLiteral("Tipo de Lista:"), this), 0, 0);
    g->addWidget(TipoLista, 0, 1);
    g->setRowStretch(1, 1);
    g->setColumnStretch(2, 1);
}

int TPaginaComplementos::tipoLista() const
{
    return std::max(0, TipoLista->currentIndex());
}

void TPaginaComplementos::defineTipoLista(int tipo)
{
    TipoLista->setCurrentIndex(tipo);
}

} // namespace produtos
