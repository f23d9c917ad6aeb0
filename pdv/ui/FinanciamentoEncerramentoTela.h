#pragma once

#include "pdv/encerramento/FinanciamentoEncerramento.h"

#include "shell/db/Conexao.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace shell {
class TecladoDialogo;
}

namespace pdv {

// The closing's financing tab (TabFinanciamento): the finance company and its plan, the payment form,
// the value, fees and insurance, the coefficient of the first instalment's delay and the monthly
// value. OK accepts into the closing state and calls `aoConfirmar`; Cancelar calls `aoCancelar`.
class FinanciamentoEncerramentoTela : public QWidget
{
public:
    FinanciamentoEncerramentoTela(db::Conexao &conexao, EstadoEncerramento &estado,
                                  QWidget *parent = nullptr);

    void ligaTeclas(shell::TecladoDialogo &teclado);
    // BtFinanciamentoClick: false (and the refusal shown) when the sale is paid.
    bool abre();

    QLineEdit *CodFinanc = nullptr, *CodPlano = nullptr, *VlrFinanciar = nullptr, *Tac = nullptr,
              *TacLoja = nullptr, *VlrSeguro = nullptr, *TotalFinanc = nullptr, *Retencao = nullptr,
              *EntradaF = nullptr, *NumParc = nullptr, *Mensalidade = nullptr, *TotalParc = nullptr;
    QComboBox *MostraFinanc = nullptr;
    QButtonGroup *rgFormaPgto = nullptr;
    QCheckBox *ChSeguro = nullptr;
    QLabel *LabelSeguro = nullptr;
    QTabWidget *PageCoeficientes = nullptr;
    QButtonGroup *rgCoeficientes = nullptr; // the three groups as one: one item of the 34 at a time
    QLineEdit *Coeficientes[kCoeficientes] = {};
    QPushButton *btOkFinanc = nullptr, *btCancelFinanc = nullptr;

    std::function<void()> aoConfirmar, aoCancelar;

    void btOkFinancClick();
    const AbaFinanciamento &aba() const { return m_aba; }

private:
    void leCampos();
    void mostraCampos();
    void mostraCoeficientes();
    bool mostra(const shell::Recusa &r, QWidget *campo);
    bool CodFinancExit2(bool noOk);
    bool CodPlanoExit();
    void recalcula();

    db::Conexao &m_conexao;
    EstadoEncerramento &m_estado;
    AbaFinanciamento m_aba;
};

} // namespace pdv
