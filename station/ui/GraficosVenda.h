#pragma once

#include "shell/ui/FrmBasico.h"
#include "station/GraficosVenda.h"

#include <QPointF>
#include <QPointer>

#include <vector>

class QAbstractSeries;
class QChartView;
class QCheckBox;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace shell {
class EditorData;
}

// The fuel sales charts: filters, the chart by pages and the result table. One frame for the three
// charts; what differs is their description (station/GraficosVenda.h).
namespace posto {

class TGradeTexto;

class TFGraficoVendas : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    TFGraficoVendas(db::Conexao &conexao, TipoGrafico tipo, QWidget *parent = nullptr);

    const DescricaoGrafico &descricao() const { return m_desc; }

    QTabWidget *Paginas = nullptr;
    QWidget *PgFiltros = nullptr, *PgVisualizacao = nullptr, *PgResultado = nullptr;
    QLineEdit *Intervalo = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    TGradeTexto *GridProd = nullptr;
    QListWidget *ClkChaves = nullptr; // attendants or shifts; none for the peak hour
    QCheckBox *CkTodos = nullptr;
    QRadioButton *RbQuantidade = nullptr, *RbVendas = nullptr;
    QRadioButton *RbPorHorario = nullptr, *RbPorData = nullptr; // only where the chart has the X option
    QChartView *Grafico = nullptr;
    QSpinBox *Pontos = nullptr;
    QLabel *Pagina = nullptr;
    QPushButton *BtPagPri = nullptr, *BtPagAnt = nullptr, *BtPagPro = nullptr, *BtPagUlt = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr; // print, save
    QTableWidget *GridAux = nullptr;
    QPushButton *BtOk = nullptr, *BtNovo = nullptr, *BtSair = nullptr;

    // The filter checks as Enter (or Ok) runs them; false leaves the focus on the field.
    bool IntervaloExit2();
    bool DataIniExit2();
    bool DataFimExit2();
    // A code typed in the fuel list: the search when blank, else the lookup.
    bool GridProdValida(int linha);

    void BtOkClick();
    void BtNovoClick();
    void PMontaGrafico();
    void PControleGrafico();
    void mostraPagina(int pagina);
    int paginaAtual() const { return m_pagina; }
    int totalPaginas() const;
    void PontosChange();

    void BitBtn1Click();
    void BitBtn2Click();
    // The chart alone on a page of the printer, in landscape.
    void PImprimeGraficoEm(QPrinter &impressora);
    // The chart as a bitmap file.
    bool FSalvaBmp(const QString &arquivo);

    const std::vector<LinhaGrafico> &resultado() const { return m_linhas; }
    const std::vector<SerieGrafico> &series() const { return m_series; }
    QString tituloGrafico() const { return m_titulo; }
    EixoXGrafico eixoX() const;

    // Qt's own point labels take no number mask, so the frame draws the labels on the chart, over
    // the plot area: every point's value in the left axis's mask above it and, on the peak hour by
    // time, its interval's start "hh:mm" under it.
    struct RotuloPonto
    {
        enum Tipo
        {
            Valor,
            Horario
        };
        QGraphicsSimpleTextItem *texto = nullptr;
        QAbstractSeries *serie = nullptr;
        QPointF valor; // the point, in the series' values
        Tipo tipo = Horario;
    };
    // The labels of one kind, in series and point order.
    std::vector<RotuloPonto> rotulosPontos(RotuloPonto::Tipo tipo = RotuloPonto::Horario) const;
    // The left axis's values: "#,##0.000" for quantities, "#,##0.###" for numbers of sales.
    QString mascaraEixoY() const;

    QSize sizeHint() const override { return {1020, 600}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *montaFiltros();
    QWidget *montaVisualizacao();
    void carregaChaves();
    void habilitaFiltros(bool sim);
    void mostraResultado();
    void aplicaNivel();
    void limpaRotulos();
    void montaRotulos();
    void posicionaRotulos();

    db::Conexao &m_cx;
    const DescricaoGrafico &m_desc;
    QString m_nivel = QStringLiteral("3");
    int m_intervalo = 0;
    std::vector<LinhaGrafico> m_linhas;
    std::vector<SerieGrafico> m_series;
    QString m_titulo;
    int m_pagina = 1;
    bool m_iniciado = false;
    QGraphicsRectItem *m_quadroRotulos = nullptr; // clips the labels to the plot area
    std::vector<RotuloPonto> m_rotulos;
};

// "Vendas por Frentista": one line per attendant.
class TFVendFrent : public TFGraficoVendas
{
    Q_OBJECT
public:
    explicit TFVendFrent(db::Conexao &conexao, QWidget *parent = nullptr)
        : TFGraficoVendas(conexao, TipoGrafico::Frentista, parent)
    {
    }
};

// "Horário de Pico": one line per fuel.
class TFHorPico : public TFGraficoVendas
{
    Q_OBJECT
public:
    explicit TFHorPico(db::Conexao &conexao, QWidget *parent = nullptr)
        : TFGraficoVendas(conexao, TipoGrafico::HorarioPico, parent)
    {
    }
};

// One line per shift.
class TFVendTurno : public TFGraficoVendas
{
    Q_OBJECT
public:
    explicit TFVendTurno(db::Conexao &conexao, QWidget *parent = nullptr)
        : TFGraficoVendas(conexao, TipoGrafico::Turno, parent)
    {
    }
};

} // namespace posto
