#pragma once

#include "pdv/ConsultaPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QWidget>

#include <optional>
#include <vector>

class QTableWidget;

namespace pdv {

// The order screen's search list (DBGrid1): the orders found, one row each, by number. Enter or a
// double click chooses the current row (escolhido), Esc asks to go back (volta). The screen shows it
// over its client area in place of the header.
class ListaPedidosPdv : public QWidget
{
    Q_OBJECT
public:
    explicit ListaPedidosPdv(QWidget *parent = nullptr);

    // The rows, the first one current.
    void preenche(std::vector<LinhaPesquisaPedido> linhas);
    const std::vector<LinhaPesquisaPedido> &linhas() const { return m_linhas; }
    // The current row; none when the list is empty.
    std::optional<LinhaPesquisaPedido> atual() const;

    QTableWidget *DBGrid1 = nullptr;

    // Status panel 1 while the list is shown.
    static QString textoStatus();

Q_SIGNALS:
    void escolhido(const pdv::LinhaPesquisaPedido &linha);
    void volta();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void escolhe();
    std::vector<LinhaPesquisaPedido> m_linhas;
};

// The search of the order screen (F8) up to its list: the filter dialog, then the branch's orders of
// it. None when the filter was cancelled, nothing was found ("Não existem PDVs cadastrados.") or the
// query failed (its warning shown: the search is cancelled); the screen then goes back to idle.
std::optional<std::vector<LinhaPesquisaPedido>>
FPesquisaPedidosTela(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent = nullptr);

} // namespace pdv
