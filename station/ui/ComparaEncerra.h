#pragma once

#include "station/ComparaEncerra.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace posto {

// The comparison of a stored closing with its coupons; everything shown is
// posto::FComparaEncerramento, computed once when the form opens.
class TFComparaEncerra : public QDialog
{
    Q_OBJECT
public:
    TFComparaEncerra(const ComparacaoEncerrante &comparacao, const QDate &dtEncerra,
                     QWidget *parent = nullptr);

    QTabWidget *PCComparaEncerra = nullptr;
    QTableWidget *GridVendBB = nullptr, *GridEncBB = nullptr, *GridVendTotProd = nullptr,
                 *GridEncTotProd = nullptr;
    QLabel *DifInicial = nullptr, *DifFinal = nullptr, *DifAfericao = nullptr, *DifSaida = nullptr,
           *DifQuantidade = nullptr, *DifTotUnit = nullptr;
    QPushButton *BtSair = nullptr;

    void PSelecionaBico(int linha);
    void PSelecionaProduto(int linha);

    QSize sizeHint() const override { return {980, 640}; }

private:
    const ComparacaoEncerrante m_c;
    bool m_selecionando = false;
};

} // namespace posto
