#pragma once

#include "billing/digitacao/PesquisaPedidos.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QRadioButton;

namespace db {
class Conexao;
}
namespace shell {
class EditorData;
}

namespace faturamento {

// "Pesquisa de Pedidos": a period and invoiced, not invoiced or both; Ok finds the orders and closes
// only when there are some.
class TDataPesq : public QDialog
{
    Q_OBJECT
public:
    TDataPesq(db::Conexao &conexao, QString codEmpresa, QDate dataMovimento, QWidget *parent = nullptr);

    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QRadioButton *rbFaturados = nullptr, *rbNaoFaturados = nullptr, *rbAmbos = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtCancelar = nullptr;

    // Shown modally from the dates of the movement day; the orders found (empty when cancelled).
    std::vector<PedidoPesquisado> FPesquisa();
    bool cancelado() const { return m_cancelado; }

    void BtOkClick();
    void BtLimparClick();
    void BtCancelarClick();

private:
    bool confereData(bool inicial);
    FiltroFaturamento filtro() const;

    db::Conexao &m_conexao;
    QString m_codEmpresa;
    QDate m_dataMovimento;
    bool m_cancelado = false;
    std::vector<PedidoPesquisado> m_pedidos;
};

} // namespace faturamento
