#pragma once

#include "shell/texto/Decimal.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
} // namespace shell

namespace pdv {

// The change panel of a quick save (PanelGravar, PARAFAT.INFTROCO): the order's total, the amount the
// client handed over and the change; Ok lets the save go on, Esc gives it up.
class TFInfTroco : public QDialog
{
    Q_OBJECT
public:
    TFInfTroco(const Decimal &totalPedido, int decimaisPreco, QWidget *parent = nullptr);

    // ValorPagoExit: false (its message shown, the field cleared) when less than the total was paid.
    bool ValorPagoExit();
    void BtOkTrocoClick();

    // True on Ok.
    static bool FInformaTroco(const Decimal &totalPedido, int decimaisPreco, QWidget *parent = nullptr);

    QLineEdit *TotalPedido = nullptr;
    QLineEdit *ValorPago = nullptr;
    QLineEdit *Troco = nullptr;
    QPushButton *BtOkTroco = nullptr;

private:
    Decimal m_total;
    int m_decimais;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
