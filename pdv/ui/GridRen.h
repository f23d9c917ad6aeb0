#pragma once

#include "pdv/encerramento/GradeRentabilidade.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pdv {

// The profitability of a sale line by line, coloured by the operational profitability against the
// planned one. It computes nothing: the order screen fills it and shows it.
class TFGridRen : public QDialog
{
public:
    explicit TFGridRen(QWidget *parent = nullptr);

    // Rows, totals and the planned profitability; column 8 is filled but hidden.
    void PPreenche(const GradeRentabilidade &grade);
    // Shown modally with the caption "Rentabilidade da Venda"; frees itself.
    static void FMostra(const GradeRentabilidade &grade, QWidget *parent = nullptr);

    QTableWidget *Grid = nullptr;
    QLineEdit *edTotVenda = nullptr, *edTotCusto = nullptr, *edCustoAquisicao = nullptr,
              *edCustoVenda = nullptr, *edMargemBrt = nullptr, *edMargemOp = nullptr,
              *edPercentBruto = nullptr, *edPercentOp = nullptr;
    QPushButton *BtVoltar = nullptr;
    Decimal PercRentDesejado;
};

} // namespace pdv
