#pragma once

#include "billing/digitacao/CfopItensPedido.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Confirmação de cfop´s dos itens": the CST and CFOP of every item of an order confirmed after an
// import (faturamento::FConfirmaCfops).
namespace faturamento {

class TFAlteraCFOPCSTnaNF : public QDialog
{
    Q_OBJECT
public:
    TFAlteraCFOPCSTnaNF(db::Conexao &conexao, const QString &nop, const QString &nop2,
                        QWidget *parent = nullptr);

    void PCarregaItens(const QString &codEmpresa, const QString &tipoPedido, const QString &codCliente,
                       const QString &codPedido);
    // Before an import writes its items: "&Ok" checks the rows and keeps them, writing nothing.
    void PCarregaLinhas(const std::vector<ItemCfop> &linhas);
    const std::vector<ItemCfop> &linhasConfirmadas() const { return m_lidos; }
    // The modal confirmation of an import's rows; `linhas` left as confirmed.
    static void FConfirmaLinhas(db::Conexao &conexao, std::vector<ItemCfop> &linhas, const QString &nop,
                                const QString &nop2, QWidget *parent);
    void BtOkClick();
    void BtCancelarClick();

    QLineEdit *Nop = nullptr, *Nop2 = nullptr;
    QTableWidget *Grid = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr, *BtSair = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    std::vector<ItemCfop> linhasDaGrade() const;
    void mostra(const std::vector<ItemCfop> &itens);
    void editaCfop(int linha);

    db::Conexao &m_cx;
    ChavePedidoCfop m_chave;
    std::vector<ItemCfop> m_lidos;
    bool m_alterou = false;
    bool m_antesDeGravar = false;
};

} // namespace faturamento
