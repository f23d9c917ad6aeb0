#pragma once

#include "purchases/entrada/EntradaProdutos.h"

#include <QGroupBox>

class QListWidget;
class QTableWidget;

// The items page's batches (`GridLotes`: batch, quantity, manufacture and expiry) and serials (`ListaSeries`,
// a blocked one marked) of the item on screen, as the display read them into the model.
namespace compras {

class PainelLotesSeries : public QGroupBox
{
    Q_OBJECT
public:
    explicit PainelLotesSeries(QWidget *parent = nullptr);
    void mostra(const EntradaProdutos &e);

    QTableWidget *GridLotes = nullptr;
    QListWidget *ListaSeries = nullptr;
};

} // namespace compras
