#pragma once

#include "purchases/entrada/PrecosVendaEntrada.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace compras {

// The sale-price review after an entry (PanelPV): one row per product with its cost, current prices, the
// suggestions and their margins. Space, Enter or a double click on "Ok" keeps or drops a row; a suggestion or
// margin typed recomputes its partner on Enter or when the cell is left; "&Grava Preço de Venda" writes the
// accepted rows in one unit, "&Cancelar" (Esc) writes nothing.
class TRevisaoPrecos : public QDialog
{
public:
    TRevisaoPrecos(db::Conexao &conexao, shell::Sessao sessao, std::vector<LinhaPrecoVenda> linhas, int casas,
                   QWidget *pai = nullptr);

    QTableWidget *GridAtualPV = nullptr;
    QLabel *lbCustoZerado = nullptr;
    QPushButton *BtGravaPreco = nullptr, *BtCancelaPV = nullptr;

    // BtGravaPrecoClick: refused (the panel stays) while an accepted row has a suggestion below its cost.
    void BtGravaPrecoClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void preenche();
    void mostraLinha(int linha);
    void alternaOk(int linha);
    // The cell typed read back into the row, the partner recomputed, both shown again.
    void confere(int linha, int coluna, bool moveAdiante);
    QString formata(const Decimal &v) const;

    db::Conexao &m_cx;
    shell::Sessao m_sessao;
    std::vector<LinhaPrecoVenda> m_linhas;
    int m_casas = 2;
    bool m_preenchendo = false;
};

} // namespace compras
