#pragma once

#include "pdv/PortasPedido.h"

#include "shell/texto/Decimal.h"

#include <QDialog>

class QPushButton;

namespace shell {
class EditorValor;
class TecladoDialogo;
} // namespace shell

namespace pdv {

// The order screen's discount and freight dialog, whichever form answers it.
class IDescontoFretePDV
{
public:
    virtual ~IDescontoFretePDV() = default;
    // Shows the record's values; only OK writes the fields back into it (true).
    virtual bool PInformaDescontoFrete(DadosDescontoFrete &dados, const Decimal &totalPedido) = 0;
};

// "Descontos / Frete" without the freight table: the discount as a value and as a percentage, and
// the freight.
class TFDescFretePDV : public QDialog, public IDescontoFretePDV
{
    Q_OBJECT
public:
    explicit TFDescFretePDV(QWidget *parent = nullptr);

    bool PInformaDescontoFrete(DadosDescontoFrete &dados, const Decimal &totalPedido) override;
    void BtOkDescClick();

    shell::EditorValor *DescontoValor = nullptr;
    shell::EditorValor *DescontoPerc = nullptr;
    shell::EditorValor *Frete = nullptr;
    QPushButton *BtOkDesc = nullptr;

private:
    bool confere(const shell::Recusa &recusa);

    Decimal m_totalPedido;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
