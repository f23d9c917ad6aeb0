#pragma once

#include "pdv/PedidoBalcao.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace pdv {

// "Controle de Receituário": the prescription record number of each product of the order that needs
// one. OK keeps the rows with a number and is refused while any is empty; Esc leaves the list as
// it was.
class TFControleReceituario : public QDialog
{
public:
    TFControleReceituario(const std::vector<ReceituarioItem> &lista, QWidget *parent = nullptr);
    // TFControleReceituario.FInformaReceituarios: true when every product got its number.
    static bool FInformaReceituarios(std::vector<ReceituarioItem> &lista, QWidget *parent = nullptr);

    QTableWidget *Grid = nullptr;
    const std::vector<ReceituarioItem> &lista() const { return m_lista; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void confirma();
    void avanca();
    std::vector<ReceituarioItem> m_lista;
};

} // namespace pdv
