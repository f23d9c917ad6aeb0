#pragma once

#include "registers/HistoricoCliente.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace db {
class Conexao;
}

// The client form's history page: the client's purchases and overdue titles.
namespace cadastros {

class TFHistoricoCli : public QWidget
{
    Q_OBJECT
public:
    explicit TFHistoricoCli(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QString CodCliente;

    // The calls of the client form, in its order.
    void PPreparaFrame();     // once
    void PCarregaCabecalho(); // name and remarks of the client
    void PCalculaResumo();
    void atrasosClick(); // the overdue titles into GridVencCli
    // A cleared client: every date, text and number emptied, grids hidden, totals "0.00".
    void PLimpaFrame();

    QTabWidget *Paginas = nullptr;
    QWidget *PaginaHistorico = nullptr, *PaginaObservacoes = nullptr;
    QLineEdit *NomeCliente = nullptr, *Observacoes = nullptr;
    QLineEdit *Dt_PriCompra = nullptr, *Dt_UltCompra = nullptr, *Dt_MaiorCompra = nullptr;
    QLineEdit *PedidoPriCompra = nullptr, *PedidoUltCompra = nullptr, *PedidoMaiorCompra = nullptr;
    QLineEdit *DocMaiorAtraso = nullptr, *Protestado = nullptr, *PagouEmCartorio = nullptr;
    QLineEdit *ValorPriCompra = nullptr, *ValorUltCompra = nullptr, *ValorMaiorCompra = nullptr;
    QLineEdit *TotalGeralCompras = nullptr, *TotalDePedidos = nullptr, *MediaDeCompra = nullptr;
    QLineEdit *MediaDeAtrasos = nullptr, *MaiorAtraso = nullptr;
    QTableWidget *GridVencCli = nullptr, *GridMovCliente = nullptr;
    QLabel *LabelTotalGeral = nullptr, *LbTotVendido = nullptr, *LbTotVendidoFat = nullptr;
    QPushButton *atrasos = nullptr;

private:
    db::Conexao *conexao() const;
    db::Conexao *m_conexao;
    bool m_preparado = false;
    ResumoHistoricoCliente m_resumo;
};

} // namespace cadastros
