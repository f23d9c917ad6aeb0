#include "GradeTexto.h"

#include "shell/nucleo/Mensagens.h"
#include "station/CelulasProduto.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace posto {

TGradeTexto::TGradeTexto(const QStringList &titulos, QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(int(titulos.size()));
    setHorizontalHeaderLabels(titulos);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(22);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Numbers are left as typed: the keypad dot and thousands dots are the reader's.
        const QString t = item->text().toUpper();
        if (t != item->text())
            item->setText(t);
    });
    limpa();
}

QString TGradeTexto::celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = item(linha, coluna);
    return i ? i->text() : QString();
}

void TGradeTexto::defineCelula(int linha, int coluna, const QString &texto)
{
    QTableWidgetItem *i = item(linha, coluna);
    if (!i) {
        i = new QTableWidgetItem;
        if (somenteLeitura.count(coluna))
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        setItem(linha, coluna, i);
    }
    const QSignalBlocker bloqueio(this);
    i->setText(texto);
}

shell::LinhasGrade TGradeTexto::linhas() const
{
    shell::LinhasGrade l;
    QStringList titulos;
    for (int c = 0; c < columnCount(); ++c)
        titulos << (horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString());
    l.push_back(titulos);
    for (int r = 0; r < rowCount(); ++r) {
        QStringList linha;
        for (int c = 0; c < columnCount(); ++c)
            linha << celula(r, c);
        l.push_back(linha);
    }
    return l;
}

void TGradeTexto::defineLinhas(const shell::LinhasGrade &linhas)
{
    setRowCount(std::max(1, int(linhas.size()) - 1));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            defineCelula(r, c,
                         r + 1 < int(linhas.size()) && c < linhas[std::size_t(r + 1)].size()
                             ? linhas[std::size_t(r + 1)][c]
                             : QString());
    setCurrentCell(0, 0);
}

void TGradeTexto::limpa()
{
    defineLinhas({});
}

void TGradeTexto::limpaLinha(int linha)
{
    for (int c = 0; c < columnCount(); ++c)
        defineCelula(linha, c, QString());
}

bool TGradeTexto::linhaEmBranco(int linha) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!celula(linha, c).trimmed().isEmpty())
            return false;
    return true;
}

void TGradeTexto::teclaEnter()
{
    const int r = currentRow(), c = currentColumn();
    if (r < 0 || c < 0)
        return;
    if (state() == QAbstractItemView::EditingState)
        commitData(indexWidget(currentIndex()) ? indexWidget(currentIndex()) : QApplication::focusWidget());
    closePersistentEditor(currentItem());
    if (validaCelula && !validaCelula(r, c)) {
        setCurrentCell(r, c);
        return;
    }
    int proxima = c == 0 ? colunaAposCodigo : c + 1;
    while (proxima < columnCount() && somenteLeitura.count(proxima))
        ++proxima;
    if (proxima < columnCount()) {
        setCurrentCell(r, proxima);
        return;
    }
    if (celula(r, 0).trimmed().isEmpty())
        return;
    if (r == rowCount() - 1) {
        insertRow(rowCount());
        limpaLinha(rowCount() - 1);
    }
    setCurrentCell(r + 1, 0);
}

void TGradeTexto::teclaInsert()
{
    if (rowCount() > 0 && celula(rowCount() - 1, 0).trimmed().isEmpty())
        return;
    insertRow(rowCount());
    limpaLinha(rowCount() - 1);
    setCurrentCell(rowCount() - 1, 0);
}

void TGradeTexto::teclaDelete()
{
    const int r = currentRow();
    if (r < 0 || (r == rowCount() - 1 && linhaEmBranco(r)))
        return;
    if (!shell::confirma(QStringLiteral("Confirmação"), perguntaExclusao ? perguntaExclusao(r) : QString()))
        return;
    shell::LinhasGrade l = linhas();
    PExcluiLinhaGrade(l, r + 1);
    defineLinhas(l);
    setCurrentCell(std::min(r, rowCount() - 1), 0);
}

void TGradeTexto::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        teclaEnter();
        return;
    case Qt::Key_Insert:
        teclaInsert();
        return;
    case Qt::Key_Delete:
        if (state() != QAbstractItemView::EditingState) {
            teclaDelete();
            return;
        }
        break;
    default:
        break;
    }
    QTableWidget::keyPressEvent(evento);
}

void TGradeTexto::focusInEvent(QFocusEvent *evento)
{
    QTableWidget::focusInEvent(evento);
    // A product row with its code goes to the price; a new one to the code.
    const int r = std::max(0, currentRow());
    if (colunaAposCodigo > 1 && currentColumn() == 0 && !celula(r, 0).trimmed().isEmpty())
        setCurrentCell(r, colunaAposCodigo);
}

void TGradeTexto::focusOutEvent(QFocusEvent *evento)
{
    QTableWidget::focusOutEvent(evento);
    if (state() == QAbstractItemView::EditingState)
        return; // the cell's own editor took the focus
    if (rowCount() > 1 && linhaEmBranco(rowCount() - 1))
        removeRow(rowCount() - 1);
}

} // namespace posto
