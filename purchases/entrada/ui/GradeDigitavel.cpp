#include "purchases/entrada/ui/GradeDigitavel.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace compras {

GradeDigitavel::GradeDigitavel(int linhas, int colunas, QWidget *pai) : QTableWidget(linhas, colunas, pai)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(22);
}

void GradeDigitavel::keyPressEvent(QKeyEvent *evento)
{
    const int k = evento->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
        if (aoEnter)
            aoEnter();
        evento->accept();
        return;
    }
    if (aoTecla && aoTecla(k)) {
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void GradeDigitavel::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint dica)
{
    QTableWidget::closeEditor(editor, dica);
    // Enter in the editor submits: the check and the move follow as for Enter on the cell.
    if (dica == QAbstractItemDelegate::SubmitModelCache && aoEnter)
        aoEnter();
}

bool GradeDigitavel::edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento)
{
    const bool peloClerk = gatilho == QAbstractItemView::AnyKeyPressed ||
                           gatilho == QAbstractItemView::DoubleClicked ||
                           gatilho == QAbstractItemView::EditKeyPressed;
    if (peloClerk && podeEditar && indice.isValid() && !podeEditar(indice.row(), indice.column()))
        return false;
    return QTableWidget::edit(indice, gatilho, evento);
}

} // namespace compras
