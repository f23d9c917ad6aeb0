#include "billing/digitacao/ui/DelegadosEntrada.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

namespace faturamento {

QRect FRetanguloCentrado(const QRect &celula, const QSize &tamanho)
{
    // Integer division truncates towards zero, as the cell's halves are taken.
    const int x = (celula.left() + celula.right() + 1 - tamanho.width()) / 2;
    const int y = (celula.top() + celula.bottom() + 1 - tamanho.height()) / 2;
    return QRect(QPoint(x, y), tamanho);
}

void DelegadoDescricaoQuebrada::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    QRect r = option.rect;
    r.setBottom(r.bottom() - 2);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      QLatin1Char(' ') + index.data(Qt::DisplayRole).toString());
    painter->restore();
}

void DelegadoMarcaCentrada::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, (option.state & QStyle::State_Selected) ? option.palette.highlight()
                                                                           : option.palette.base());
    if (index.data(Qt::UserRole).toString() == QLatin1String("*")) {
        QIcon icone = index.data(Qt::DecorationRole).value<QIcon>();
        if (icone.isNull())
            icone = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
        const QSize t(16, 16);
        icone.paint(painter, FRetanguloCentrado(option.rect, t));
    }
    painter->restore();
}

} // namespace faturamento
