#include "CoresGrades.h"

#include <QPalette>
#include <QTableWidget>

namespace posto {

void PLinhaSelecionadaCeu(QTableWidget *grade)
{
    // Every group: the partner grid's row shows selected while the other grid has the focus.
    QPalette p = grade->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, kCorLinhaSelecionada);
        p.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    grade->setPalette(p);
}

void PPintaCelulaComparacao(QTableWidgetItem *item, bool gradeBicos, int coluna)
{
    if (coluna < 2)
        return;
    const bool amarelo = gradeBicos ? (coluna == 3 || coluna == 4) : (coluna == 3 || coluna == 5);
    item->setBackground(amarelo ? kCorFundoDica : kCorFundoBotao);
    item->setForeground(kCorNumeroComparacao);
    item->setTextAlignment(Qt::AlignVCenter | (gradeBicos ? Qt::AlignRight : Qt::AlignLeft));
}

void PPintaCelulaBicoEncerrante(QTableWidgetItem *item, int coluna)
{
    if (coluna != 3 && coluna != 4)
        return;
    item->setBackground(kCorFundoBotao);
    item->setForeground(kCorNumeroEncerrante);
}

void PPintaCelulaProdutoEncerrante(QTableWidgetItem *item, const QString &flag)
{
    if (flag == QLatin1String("*"))
        item->setBackground(kCorFundoBotao);
    else if (flag == QLatin1String("S"))
        item->setBackground(kCorServicos);
}

} // namespace posto
