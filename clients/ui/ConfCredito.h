#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Configurações": the cash accounts of the credit write-offs and the receipt after a new credit.
namespace clientes {

class TFConfCredito : public QDialog
{
    Q_OBJECT
public:
    TFConfCredito(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *ContaIncluiBaixaCredito = nullptr, *ContaExcluiBaixaCredito = nullptr;
    QComboBox *MostraContaIncluiBaixaCredito = nullptr, *MostraContaExcluiBaixaCredito = nullptr;
    QCheckBox *chkImpCredito = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

    void BtOkClick();

private:
    bool validaInclusao();
    bool validaExclusao();

    db::Conexao &m_conexao;
};

} // namespace clientes
