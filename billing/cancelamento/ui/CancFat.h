#pragma once

#include "billing/cancelamento/CancelaFatur.h"
#include "shell/ui/FrmBasico.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "&Cancela Faturamento": the branch, the order type the user may cancel, the order or the invoice
// number and series, the reason; checked, confirmed, then undone by the engine on the main and the
// financial connections (TDmCancFat).
namespace faturamento {

// The engine's connections for the form, kept for the whole run.
struct TDmCancFat
{
    db::Conexao *principal = nullptr;
    db::Conexao *financeiro = nullptr; // the main window's financial connection, when connected
};

class TFCancFat : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCancFat(db::Conexao &conexao, db::Conexao *financeiro = nullptr, QWidget *parent = nullptr);
    // Menu item "MCancFat".
    static void instala();

    QLineEdit *EdFilial, *EdPedido, *EdNota, *EdSerie, *EdMotivo;
    QComboBox *CbTipoPedido;
    QPushButton *BtConfirmar, *BtSair;

    // Checks, asks and cancels; true when the billing was undone.
    bool PCancela();

private:
    TDmCancFat m_dm;
};

} // namespace faturamento
