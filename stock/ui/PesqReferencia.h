#pragma once

#include "stock/Referencias.h"

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace estoque {

// " Referencia ": the products sharing the typed reference; OK, Enter or a double click take the
// current row, Cancelar and Esc take none.
class TFPesqReferencia : public QDialog
{
    Q_OBJECT
public:
    TFPesqReferencia(const std::vector<ProdutoReferencia> &lista, QWidget *parent = nullptr);
    QTableWidget *Grid = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;
    // The row taken; empty when cancelled.
    std::optional<int> escolha() const { return m_escolha; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void confirma();
    std::optional<int> m_escolha;
};

} // namespace estoque
