#pragma once

#include "stock/ValidaItensOrcamento.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace estoque {

// "Validação de Ítens do Orçamento": the goods handed over for a quote, read one by one.
class TFValidaItensOrcamento : public QDialog
{
    Q_OBJECT
public:
    TFValidaItensOrcamento(db::Conexao &conexao, const QString &codOrc, const QString &codEmpresa,
                           std::vector<ItemOrcImportado> &itens, QWidget *parent = nullptr);

    // Shows the dialog; true when closed with OK (the list then holds what was checked).
    bool FValidaItens();
    void leReferencia();
    void confirmaItem();
    void ok();
    void esc();
    // Delete in the list: the checked product under the cursor goes, once confirmed.
    void excluiItem();
    // The divergences of the last Ok through the destination prompt ("C" prints nothing).
    void PImprimeDivergencias();

    QTableWidget *Grid = nullptr;
    QLineEdit *CodBarra = nullptr, *Quantidade = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

private:
    void mostraLista();
    void mostraMensagens();
    void limpa();

    db::Conexao &m_conexao;
    ModeloValidaItensOrcamento m_modelo;
    std::vector<ItemOrcImportado> &m_itens;
};

} // namespace estoque
