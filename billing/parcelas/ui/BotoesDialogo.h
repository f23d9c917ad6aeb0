#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace faturamento {

struct BotoesOkCancelar
{
    QPushButton *ok = nullptr;
    QPushButton *cancelar = nullptr;
};

// "&OK" (BtOk) and "&Cancelar" (BtCancelar) at the right of a last row of `layout`; neither is
// auto-default, so Enter keeps moving through the fields.
BotoesOkCancelar FBotoesOkCancelar(QDialog *dialogo, QBoxLayout *layout);

} // namespace faturamento
