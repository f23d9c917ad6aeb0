#pragma once

#include <QColor>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

// The colours of the shift closing's grids and of its comparison with the coupons, in one place so
// that both forms paint a figure the same way.
namespace posto {

inline const QColor kCorFundoBotao{0xF0, 0xF0, 0xF0};       // button face
inline const QColor kCorFundoDica{0xFF, 0xFF, 0xE1};        // tooltip yellow
inline const QColor kCorLinhaSelecionada{0xA6, 0xCA, 0xF0}; // sky blue
inline const QColor kCorServicos{0xBF, 0xDF, 0xDF};         // the "Serviços" legend
inline const QColor kCorNumeroComparacao{0x00, 0x00, 0xFF};
inline const QColor kCorNumeroEncerrante{0x00, 0x00, 0x80}; // navy

// The selected row of a grid painted on sky blue, whatever the cells' own backgrounds.
void PLinhaSelecionadaCeu(QTableWidget *grade);

// A comparison cell: columns from the third on in blue on their column's colour ("Final" and
// "Aferição", "Vlr. Unit" and "Vlr. Total" on yellow, the others on button face); the nozzle
// figures right-aligned, the product ones from the left.
void PPintaCelulaComparacao(QTableWidgetItem *item, bool gradeBicos, int coluna);

// The closing's nozzle grid: the two reading columns the user types ("Final", "Aferição") on
// button face, in navy.
void PPintaCelulaBicoEncerrante(QTableWidgetItem *item, int coluna);

// The closing's product grid: fuel rows ("*") on button face, services ("S") on the legend's
// colour, the rest as the grid paints them.
void PPintaCelulaProdutoEncerrante(QTableWidgetItem *item, const QString &flag);

} // namespace posto
