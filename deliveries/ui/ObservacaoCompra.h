#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace entregas {

// "Observação de Compra": what must be bought for the plan; the caller fills and reads MemObs.
class TFObservacaoCompra : public QDialog
{
public:
    explicit TFObservacaoCompra(QWidget *pai = nullptr);

    // True on OK (an empty observation is refused).
    bool FEditaObservacao();

    QPlainTextEdit *MemObs;
    QPushButton *BtOk, *BtCancelar;

private:
    void BtOkClick();
};

} // namespace entregas
