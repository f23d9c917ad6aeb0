#pragma once

#include "shell/ui/FrmBasico.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

// "Alteração de Preços Promocionais dos Contratos de Abastecimentos dos Clientes": fuel products
// with a new price or a percentage, contract clients, and every pair's price changed at once.
namespace posto {

class TGradeTexto;

class TFAlteraPrecoProm : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFAlteraPrecoProm(QWidget *parent = nullptr);

    // A cell's rule as Enter runs it; false when refused (message shown, the row or cell reset).
    bool FFormataGridProd(int coluna, int linha);
    bool FFormataGridClientes(int coluna, int linha);
    void BtAtualizarClick();
    void PLimpaCampos();

    QRadioButton *PorPreco = nullptr, *PorPorcentagem = nullptr;            // RgTipoAt
    QRadioButton *SomenteAlteracao = nullptr, *InclusaoAlteracao = nullptr; // RgFormaAt
    TGradeTexto *GridProd = nullptr, *GridClientes = nullptr;
    QCheckBox *CkProd = nullptr, *CkClie = nullptr;
    QPushButton *BtAtualizar = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QWidget *PStatusProd = nullptr, *PStatusClie = nullptr;
    QProgressBar *StProd = nullptr, *StClie = nullptr;

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void RgTipoAtClick();
    void CkProdClick();
    void CkClieClick();
    void habilitaTudo(bool sim);
    QWidget *m_opcoes = nullptr;
    QString m_nivel;
};

} // namespace posto
