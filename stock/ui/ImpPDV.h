#pragma once

#include "stock/ImportaPDV.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace estoque {

// "Importação de Pedido": picks a counter order (or an entry order) and hands its key to the entry.
class TFImpPDV : public QDialog
{
    Q_OBJECT
public:
    // entradaAtualizaEstoque: the entry's current operation updates stock.
    TFImpPDV(db::Conexao &conexao, ContextoPedido &contexto, bool entradaAtualizaEstoque,
             QWidget *parent = nullptr);

    QLineEdit *CodEmpresa = nullptr, *TipoPedido = nullptr, *CodPedido = nullptr;
    QComboBox *MostraPedido = nullptr;
    QCheckBox *CbUltimosDias = nullptr;
    QLineEdit *Cliente = nullptr, *DataPedido = nullptr, *TotalPedido = nullptr;
    QPushButton *BtOk = nullptr, *BtSair = nullptr;

private:
    // Shows what the model said and passes its answer on.
    bool mostrando(bool resposta);
    void recarregaLista();
    void mostra(const PedidoImportavel &p);
    void limpaPedido();
    bool localiza();
    void ok();

    ModeloImpPDV m_modelo;
    std::vector<PedidoImportavel> m_lista;
};

} // namespace estoque
