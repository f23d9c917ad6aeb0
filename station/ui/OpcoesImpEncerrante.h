#pragma once

#include "station/ImpEncerrante.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace posto {

// "Impressão do Encerrante": which parts of the closing report to print. Retornar (and Esc) keep
// the defaults: the general report without the analytic part.
class TFOpcoesImpEncerrante : public QDialog
{
    Q_OBJECT
public:
    explicit TFOpcoesImpEncerrante(QWidget *parent = nullptr);

    QRadioButton *RgGeral = nullptr, *RgCaixa = nullptr, *RgAmbos = nullptr;
    QCheckBox *CkAnalitico = nullptr;
    QPushButton *BtConfirmar = nullptr, *BtRetornar = nullptr;

    void BtConfirmarClick();
    const OpcoesImpEncerrante &opcoes() const { return m_opcoes; }

    // Shows the dialog modally; what was chosen.
    static OpcoesImpEncerrante FExecuta(QWidget *parent);

private:
    OpcoesImpEncerrante m_opcoes;
};

} // namespace posto
