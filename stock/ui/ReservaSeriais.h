#pragma once

#include "stock/ReservaSeriais.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace estoque {

// "Reserva de Seriais": which serials in stock go with one order item.
class TFReservaSeriais : public QDialog
{
    Q_OBJECT
public:
    explicit TFReservaSeriais(db::Conexao &conexao, QWidget *parent = nullptr);

    // Dados: the serials already chosen; replaced only when confirmed (true; possibly fewer than
    // the quantity, or none). A refusal shows its message and leaves Dados as it was.
    bool FReservaSeriais(QStringList &dados, const QString &codEmpresa, const QString &tipoPedido,
                         const QString &codPedido, const QString &codProd, int quantidade);
    // The checks and the grid, without showing the dialog (FReservaSeriais shows it).
    bool prepara(const QStringList &dados, const QString &codEmpresa, const QString &tipoPedido,
                 const QString &codPedido, const QString &codProd, int quantidade);
    // After the dialog closed: the serials to give back, or nothing.
    std::optional<QStringList> resultado();

    QLineEdit *EPedido = nullptr, *EProduto = nullptr, *EQuant = nullptr;
    QRadioButton *RdManual = nullptr, *RdAutomatico = nullptr, *RdLeitor = nullptr;
    QTableWidget *SgSeriais = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr, *BtDesmarcar = nullptr, *BtProcessar = nullptr;

private:
    void mostra();
    void mostraMensagens();
    void modo(ModeloReservaSeriais::Modo m);
    bool tecla(int k);
    void alterna(int linha);
    void editaSerie(int linha);

    ModeloReservaSeriais m_modelo;
};

} // namespace estoque
