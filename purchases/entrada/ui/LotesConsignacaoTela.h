#pragma once

#include "purchases/entrada/LotesConsignacao.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace compras {

class TFEntProd;

// "Devolução de Lotes na Consignação": the open lots of the agent's consignments of the item's product, the
// quantity to settle typed per lot ("Quant. Baixar"). Enter checks the row and goes on, "&Ok - F12" (F12)
// confirms when the lots add up to the item, "&Limpar - F2" (F2) clears what was typed, Esc clears the typed
// quantities or, with none, closes.
class TFDevLotesConsig : public QDialog
{
public:
    TFDevLotesConsig(std::vector<LinhaLoteConsignado> linhas, const QString &produto,
                     const Decimal &quantidadeItem, QWidget *pai = nullptr);
    // The rows with what was typed (valid once accepted).
    const std::vector<LinhaLoteConsignado> &linhas() const { return m_linhas; }
    // The quantity editor of a row ("Quant. Baixar").
    QLineEdit *baixar(int linha) const;
    QTableWidget *grade() const { return m_grade; }
    QPushButton *ok() const { return m_ok; }
    QLabel *produto() const { return m_produto; }

    // btLoteClick of a consignment return or invoicing: the window for the item on screen, what it confirms
    // kept in the model's MvLotesTmp. False, nothing done, for any other operation.
    static bool FAbreDoForm(TFEntProd &form);

private:
    bool validaQuantidadeDaLinha(int linha);
    void limpa();
    void confirma();

    std::vector<LinhaLoteConsignado> m_linhas;
    Decimal m_quantidadeItem;
    QLabel *m_produto = nullptr;
    QTableWidget *m_grade = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace compras
