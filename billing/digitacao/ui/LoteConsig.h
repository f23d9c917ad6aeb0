#pragma once

#include "billing/digitacao/LotesConsignacao.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Baixa de Lotes na Consignação": how much of each consigned lot an item settles.
namespace faturamento {

class TFLoteConsig : public QDialog
{
public:
    TFLoteConsig(db::Conexao &conexao, ItemConsignacao item, bool editavel, QWidget *parent = nullptr);

    // Fills the grid (FLoteConsigActivate); a refusal is shown and the window is not opened.
    bool prepara(const std::vector<estoque::LinhaLoteTmp> &escolhidos);
    // Opened modally; true with the item's lots in `lotes` when confirmed.
    bool FInformaLotes(std::vector<estoque::LinhaLoteTmp> &lotes);
    ModeloLotesConsignacao &modelo() { return m_modelo; }

    QLabel *LProduto = nullptr;
    QTableWidget *GridLotes = nullptr;
    QPushButton *btOk = nullptr, *btLimpar = nullptr, *BitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void mostra();
    bool tecla(int k);
    void btOkClick();
    void btLimparClick();

    ModeloLotesConsignacao m_modelo;
};

} // namespace faturamento
