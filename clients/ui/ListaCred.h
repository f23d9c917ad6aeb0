#pragma once

#include "clients/ListaCreditos.h"
#include "shell/ui/FrmBasico.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Listagem de Créditos": the criteria of the credit listing and its printing.
namespace clientes {

class TFListaCred : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // Without a connection the form works on the main window's.
    explicit TFListaCred(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QLineEdit *CodEmpresa1 = nullptr, *CodEmpresa2 = nullptr, *CodCliente = nullptr, *MostraCliente = nullptr,
              *DataIni = nullptr, *DataFim = nullptr;
    QButtonGroup *rgOrdem = nullptr, *grpLiquidados = nullptr;
    QCheckBox *chkItensCred = nullptr, *chkSintetico = nullptr;
    QPushButton *BtImp = nullptr, *BtNovoRel = nullptr, *BtSair = nullptr;

    CriteriosListaCreditos criterios() const;
    void BtImpClick();
    void BtNovoRelClick();

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
};

} // namespace clientes
