#pragma once

#include "stock/InfLoteImpOrc.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QStatusBar;
class QTableWidget;

namespace estoque {

class TFLancaLote;

// "Controle de Lote": the lots of every lot-controlled item of an imported quote.
class TFInfLoteImpOrc : public QDialog
{
    Q_OBJECT
public:
    // The items are the rows of the entry's lot table (CODPROD, QUANTIDADE).
    TFInfLoteImpOrc(db::Conexao &conexao, ContextoPedido &contexto, QWidget *parent = nullptr);

    // Proposes (PARAFAT.CONFLOTESAIDA 0), shows, and answers the items' lots when closed with
    // OK; nothing otherwise.
    std::unique_ptr<TColProdsLotes> FInformaLotes();
    // The proposal and the grids, without showing the dialog.
    void prepara();
    std::unique_ptr<TColProdsLotes> resultado() { return m_modelo.resultado(); }

    // Runs the launch dialog of an item (already prepared); by default modal.
    std::function<void(TFLancaLote &dialogo)> executaLancamento;

    QTableWidget *GridProd = nullptr, *GridLotes = nullptr;
    QStatusBar *Status = nullptr;
    QPushButton *BtLotes = nullptr, *BtOk = nullptr, *BtCancelar = nullptr;

private:
    void mostraLotes();
    void lotes();
    void ok();
    void cancelar();

    db::Conexao &m_conexao;
    ContextoPedido &m_contexto;
    ModeloInfLoteImpOrc m_modelo;
};

} // namespace estoque
