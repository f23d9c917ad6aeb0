#pragma once

#include "products/GravaProduto.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}
namespace shell {
class EditorValor;
}

namespace produtos {

// "Calculo Preço de Custo": a purchase price with its discounts, taxes, freight, expenses and
// financial charge turned into a new cost for the product being edited. Ok stores it (see
// PGravaCustoCalculado) and, ticked, recomputes the four sale prices from their profits.
class TFCalcCust : public QDialog
{
    Q_OBJECT
public:
    // `editando`: the product form is including or altering; otherwise the dialog only shows.
    TFCalcCust(db::Conexao &conexao, ProdutoModelo &produto, bool editando, QWidget *parent = nullptr);

    // TFCalcCust.FCalculaNovoCusto: from the inputs as typed, three decimals.
    Decimal FCalculaNovoCusto() const;
    void BtOkClick();
    void BtLimparClick();

    QLineEdit *CodProd = nullptr, *NomeProduto = nullptr, *Condicoes = nullptr, *DataCustoCalc = nullptr;
    shell::EditorValor *PrecoNf = nullptr, *DescontoPerc = nullptr, *DescontoVlr = nullptr,
                       *AliqIPI = nullptr, *OutrasDespesas = nullptr, *OutrasDespesasPerc = nullptr,
                       *FretePerc = nullptr, *FreteVlr = nullptr, *IcmsFretePerc = nullptr,
                       *DifIcms = nullptr, *Financeiro = nullptr, *NovoCusto = nullptr;
    QCheckBox *ChkAltPrecoVenda = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

private:
    EntradaCusto entrada() const;
    void PrecoNfChange();

    db::Conexao &m_conexao;
    ProdutoModelo &m_produto;
    bool m_acumulativo;
};

} // namespace produtos
