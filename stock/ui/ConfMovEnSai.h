#pragma once

#include "stock/MovEnSai.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace estoque {

// "Configurações Entradas/Saídas": the used-goods cash accounts and the switches of the stock
// in/out form. Ok stores them; Cancel and Esc leave them as they were.
class TFConfMovEnSai : public QDialog
{
    Q_OBJECT
public:
    explicit TFConfMovEnSai(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *ContaCompraUsado = nullptr, *ContaEstornoUsado = nullptr;
    QComboBox *LkCompra = nullptr, *LkEstorno = nullptr;
    QCheckBox *CkSoCompras = nullptr, *CkPrecoCusto = nullptr, *CkMudaData = nullptr, *CkProdBaixa = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

    // The check of leaving an account field with Enter; false empties it and keeps the focus.
    bool FValidaConta(QLineEdit *campo);
    void BtOkClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void preencheLista(QComboBox *lista, const QString &dc);
    db::Conexao &m_cx;
    ConfigEntSai m_cfg;
};

} // namespace estoque
