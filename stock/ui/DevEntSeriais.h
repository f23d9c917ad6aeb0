#pragma once

#include "stock/DevEntSeriais.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace estoque {

// "Devolução de Seriais" / "Entrada de Seriais": the serials, with guarantee dates, of an item
// coming back into stock.
class TFDevEntSeriais : public QDialog
{
    Q_OBJECT
public:
    explicit TFDevEntSeriais(db::Conexao &conexao, QWidget *parent = nullptr);

    // Tipo "D" is a sale return. Confirmed (true): Dados holds the filled rows. Refused or
    // cancelled: false, Dados unchanged. TipoPedido is accepted for the caller and not used.
    bool FInformaSeriais(std::vector<SerialGarantia> &dados, const QString &codEmpresa,
                         const QString &tipoPedido, const QString &codPedido, const QString &codProd,
                         const QString &tipo, int quantidade, const QString &codPedidoDevol);
    bool prepara(const std::vector<SerialGarantia> &dados, const QString &codEmpresa,
                 const QString &codPedido, const QString &codProd, const QString &tipo, int quantidade,
                 const QString &codPedidoDevol);
    std::vector<SerialGarantia> resultado() const { return m_modelo.resultado(); }

    QLineEdit *EPedido = nullptr, *EProduto = nullptr, *EQuant = nullptr;
    QTableWidget *SgSeriais = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

private:
    void mostra();
    void recolhe();
    bool tecla(int k);
    void ok();

    ModeloDevEntSeriais m_modelo;
};

} // namespace estoque
