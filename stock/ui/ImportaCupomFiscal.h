#pragma once

#include "stock/ImportaPDV.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace estoque {

// "Importa Cupom Fiscal": picks a coupon by cash register and number and hands it to the entry.
class TFImportaCumpomFiscal : public QDialog
{
    Q_OBJECT
public:
    TFImportaCumpomFiscal(db::Conexao &conexao, ContextoPedido &contexto, QWidget *parent = nullptr);

    QLineEdit *Caixa = nullptr, *Cupom = nullptr;
    QComboBox *MostraCaixaCupom = nullptr;
    QPushButton *BtOk = nullptr, *BtSair = nullptr;

private:
    // Shows what the model said and passes its answer on.
    bool mostrando(bool resposta);
    void apontaLista();
    void ok();

    ModeloImpCupom m_modelo;
};

} // namespace estoque
