#include "PaginasProduto.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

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
    TipoLista = new QGroupBox(QStringLiteral("Tipo de Lista (Produtos Farmacêuticos)"), this);
    TipoLista->setObjectName(QStringLiteral("rgTipoLista"));
    auto *opcoes = new QVBoxLayout(TipoLista);
    m_tipos = new QButtonGroup(this);
    int i = 0;
    for (const QString &t : {QStringLiteral("Não utiliza"), QStringLiteral("Positiva"),
                             QStringLiteral("Negativa"), QStringLiteral("Neutra")}) {
        auto *b = new QRadioButton(t, TipoLista);
        m_tipos->addButton(b, i++);
        opcoes->addWidget(b);
    }
    g->addWidget(TipoLista, 0, 0);
    g->setRowStretch(1, 1);
    g->setColumnStretch(1, 1);
}

int TPaginaComplementos::tipoLista() const
{
    return std::max(0, m_tipos->checkedId());
}

void TPaginaComplementos::defineTipoLista(int tipo)
{
    if (QAbstractButton *b = m_tipos->button(tipo)) {
        b->setChecked(true);
        return;
    }
    // A kind the list has not: none chosen.
    m_tipos->setExclusive(false);
    for (QAbstractButton *b : m_tipos->buttons())
        b->setChecked(false);
    m_tipos->setExclusive(true);
}

} // namespace produtos
