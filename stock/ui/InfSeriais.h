#pragma once

#include "stock/InfSeriais.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace estoque {

// "Controle de Série" of one imported item: one serial per row, or picked in the reservation.
class TFInfSeries : public QDialog
{
    Q_OBJECT
public:
    TFInfSeries(db::Conexao &conexao, const QString &codProd, const QString &descricao,
                const Decimal &quantidade, const QString &codPedido, QWidget *parent = nullptr);

    // The given serials one per row. Confirmed: a new list in grid order; cancelled: nothing.
    std::unique_ptr<TColSerial> FInformaSeries(const TColSerial &series);
    void inicia(const TColSerial &series);
    ModeloInfSeries &modelo() { return m_modelo; }

    QLineEdit *CodProd = nullptr, *MostraProd = nullptr, *Quantidade = nullptr;
    QTableWidget *GridSeries = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

private:
    void mostra();
    bool tecla(int k);

    db::Conexao &m_conexao;
    QString m_codPedido;
    ModeloInfSeries m_modelo;
};

// "Controle de Série" of an import: the items that need serials and each one's serials.
class TFItensInfSeriais : public QDialog
{
    Q_OBJECT
public:
    TFItensInfSeriais(db::Conexao &conexao, TComponentesKit &componentes, const QString &codPedido,
                      QWidget *parent = nullptr);

    // Confirmed: each component refers to its serial list and the lists come back to the caller,
    // who keeps them while the components are used. Cancelled: every reference cleared, nothing.
    std::vector<std::unique_ptr<TColSerial>> FInformaSeriais();
    // Closes the dialog the way FInformaSeriais ends it (for a dialog shown without exec).
    std::vector<std::unique_ptr<TColSerial>> conclui(bool confirmado) { return m_modelo.conclui(confirmado); }

    // The serial entry of an item; by default the dialog above. Nothing when cancelled.
    std::function<std::unique_ptr<TColSerial>(const ModeloItensInfSeriais::Item &item)> entradaSeries;

    QTableWidget *GridComp = nullptr, *GridSeriais = nullptr;
    QPushButton *BtSeries = nullptr, *BtOk = nullptr, *BtCancelar = nullptr;

private:
    void mostraSeriais();
    void series();
    void ok();

    ModeloItensInfSeriais m_modelo;
};

} // namespace estoque
