#pragma once

#include "pdv/PedidoBalcao.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace pdv {

// "Controle de Receituário": the prescription record number of each product of the order that needs
// one (digits only; with "Repetir" a number goes down into the blank rows after it). OK keeps the
// rows with a number and is refused while any is empty; Limpar blanks them; Sair and Esc leave the
// list as it was. An empty list is accepted without a window.
class TFControleReceituario : public QDialog
{
public:
    TFControleReceituario(const std::vector<ReceituarioItem> &lista, QWidget *parent = nullptr);
    // TFControleReceituario.FInformaReceituarios: true when every product got its number.
    static bool FInformaReceituarios(std::vector<ReceituarioItem> &lista, QWidget *parent = nullptr);

    QTableWidget *Grid = nullptr;
    QCheckBox *CbRepete = nullptr;
    QPushButton *BtOK = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    const std::vector<ReceituarioItem> &lista() const { return m_lista; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void confirma();
    void avanca();
    std::vector<ReceituarioItem> m_lista;
};

} // namespace pdv
