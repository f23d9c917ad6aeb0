#pragma once

#include "billing/digitacao/ItensEntrada.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Medidas (cm)": the pieces and sizes of an item sold by area or volume; OK puts their product
// into the item's quantity.
namespace faturamento {

class TFMedProd : public QDialog
{
    Q_OBJECT
public:
    TFMedProd(const MedidasItem &medidas, const QString &unidade, QWidget *parent = nullptr);

    const MedidasItem &medidas() const { return m_m; }
    void BtOkClick();

    QLineEdit *NumPecas = nullptr, *Comprimento = nullptr, *Expessura = nullptr, *Largura = nullptr;
    QLabel *Status = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void le();
    void mostraQuantidade();
    bool mostra(const shell::Recusa &r);

    MedidasItem m_m;
    QString m_unidade;
};

} // namespace faturamento
