#pragma once

#include "purchases/entrada/ImportacaoOc.h"
#include "purchases/entrada/SelecaoItensOc.h"
#include "shell/db/Conexao.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The purchase order taken into "Entrada de Produtos": the search of open orders (GBPesquisaOc), the
// order number left with Enter, the freight bill of a complete import ("Dados do Conhecimento",
// ui/DadosConhecimento.h), the order's pending items ("Itens a Serem Importados") and the partial import's
// line selection (GBPesquisaOCItens).
namespace compras {

class TFEntProd;

// GBPesquisaOc: the open orders of every branch; Enter or a double click takes the current one, Esc
// leaves. The number chosen, none when left.
class TFPesquisaOc : public QDialog
{
    Q_OBJECT
public:
    TFPesquisaOc(const db::Resultado &ordens, QWidget *pai);
    static std::optional<QString> FEscolhe(QWidget *pai, db::Conexao &conexao);

    QTableWidget *GridOc = nullptr;
    QPushButton *BtOKOC = nullptr, *BtCancelOC = nullptr;
    QString escolhida() const;

private:
    db::Resultado m_ordens;
};

// GBPesquisaOCItens: the order lines of the branch to mark, "Importar Todos", "Enter - OK" and
// "Cancelar - ESC". Space or a double click marks the current line (asking its quantity), Enter runs OK.
class TFSelecaoItensOc : public QDialog
{
    Q_OBJECT
public:
    TFSelecaoItensOc(db::Conexao &conexao, SelecaoItensOc selecao, QWidget *pai);

    QTableWidget *GridOcItens = nullptr;
    QLabel *LbOcItens = nullptr;
    QPushButton *BtImpTodos = nullptr, *BtOKOcItens = nullptr, *BtCancelOCItens = nullptr;
    SelecaoItensOc &selecao() { return m_selecao; }

    void GridOcItensDblClick();
    void BtImpTodosClick();
    void BtOkOCItensClick();

private:
    void mostraLinhas();
    db::Conexao &m_cx;
    SelecaoItensOc m_selecao;
};

// The form's side: the buttons (bound by ligaImportacaoOc, with their hints) and the order number's Enter.
void ligaImportacaoOc(TFEntProd &form);
void BtPesqOcClick(TFEntProd &form);
void BtMostraOCClick(TFEntProd &form);
void BtPesqOcItensClick(TFEntProd &form);
// NumeroOcExit2 on screen: the information and the term question, the partial import's end, or the
// complete import's freight-bill dialog, header check and import (a failure cancels the entry).
shell::Recusa NumeroOcExit2Tela(TFEntProd &form);

} // namespace compras
