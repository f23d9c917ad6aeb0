#pragma once

#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

// The entry's grid cells drawn their own way: the item's description wrapped inside its cell, and
// the mark of the label grid drawn as an image in the middle of its cell.
namespace faturamento {

// Where an image of `tamanho` goes centred in `celula` (halves rounded towards zero).
QRect FRetanguloCentrado(const QRect &celula, const QSize &tamanho);

// " " + the description, word-wrapped in the cell whose bottom is raised by 2 pixels; selected or
// not, drawn alike.
class DelegadoDescricaoQuebrada : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// A cell whose Qt::UserRole is "*" shows the item's icon (or the default mark) centred; any other
// shows nothing.
class DelegadoMarcaCentrada : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace faturamento
