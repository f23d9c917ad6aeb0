#include "GraficosVenda.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/DestinoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "products/ui/PesqProduto.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/Validacao.h"
#include "station/ui/GradeTexto.h"

#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void avisa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

QPushButton *botao(QWidget *pai, QLayout *linha, const char *nome, const QString &legenda)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    linha->addWidget(b);
    return b;
}

} // namespace

TFGraficoVendas::TFGraficoVendas(db::Conexao &conexao, TipoGrafico tipo, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao), m_desc(FDescricaoGrafico(tipo))
{
    setObjectName(m_desc.nomeForm);
    setWindowTitle(m_desc.legenda);
    defineConexao(&conexao);

    auto *externo = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    PgFiltros = montaFiltros();
    PgVisualizacao = montaVisualizacao();
    PgResultado = new QWidget(Paginas);
    auto *vr = new QVBoxLayout(PgResultado);
    GridAux = new QTableWidget(0, 7, PgResultado);
    GridAux->setObjectName(QStringLiteral("GridAux"));
    GridAux->setHorizontalHeaderLabels(m_desc.titulosResultado + QStringList{QString()});
    GridAux->setColumnHidden(6, true);
    GridAux->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAux->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAux->setSelectionMode(QAbstractItemView::SingleSelection);
    GridAux->verticalHeader()->hide();
    GridAux->setColumnWidth(0, 220);
    GridAux->setColumnWidth(1, 260);
    GridAux->horizontalHeader()->setStretchLastSection(true);
    vr->addWidget(GridAux);
    Paginas->addTab(PgFiltros, QStringLiteral("&Filtros"));
    Paginas->addTab(PgVisualizacao, QStringLiteral("&Visualização"));
    Paginas->addTab(PgResultado, QStringLiteral("&Resultado"));
    externo->addWidget(Paginas, 1);

    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    BtOk = botao(this, barra, "BtOk", QStringLiteral("Ok"));
    BtNovo = botao(this, barra, "BtNovo", QStringLiteral("Nova Consulta"));
    BtSair = botao(this, barra, "BtSair", QStringLiteral("&Sair"));
    externo->addLayout(barra);

    connect(BtOk, &QPushButton::clicked, this, &TFGraficoVendas::BtOkClick);
    connect(BtNovo, &QPushButton::clicked, this, &TFGraficoVendas::BtNovoClick);
    connect(BtSair, &QPushButton::clicked, this, &TFGraficoVendas::fecha);
    carregaChaves();
}

QWidget *TFGraficoVendas::montaFiltros()
{
    auto *pg = new QWidget(Paginas);
    auto *g = new QGridLayout(pg);

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Intervalo:"), pg));
    Intervalo = new QLineEdit(pg);
    Intervalo->setObjectName(QStringLiteral("Intervalo"));
    Intervalo->setInputMask(QStringLiteral("99:99; "));
    Intervalo->setMaximumWidth(70);
    topo->addWidget(Intervalo);
    topo->addSpacing(24);
    topo->addWidget(new QLabel(QStringLiteral("Período:"), pg));
    DataIni = new shell::EditorData(pg);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim = new shell::EditorData(pg);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    for (shell::EditorData *d : {DataIni, DataFim})
        d->setMaximumWidth(110);
    topo->addWidget(DataIni);
    topo->addWidget(new QLabel(QStringLiteral("a"), pg));
    topo->addWidget(DataFim);
    topo->addStretch(1);
    g->addLayout(topo, 0, 0, 1, 2);

    auto *produtos = new QVBoxLayout;
    produtos->addWidget(new QLabel(QStringLiteral("Produtos:"), pg));
    GridProd = new TGradeTexto({QStringLiteral("Código"), QStringLiteral("Produto")}, pg);
    GridProd->setObjectName(QStringLiteral("GridProd"));
    GridProd->somenteLeitura = {1};
    GridProd->setColumnWidth(0, 80);
    GridProd->horizontalHeader()->setStretchLastSection(true);
    GridProd->perguntaExclusao = [](int) { return QStringLiteral("Retira o produto da lista?"); };
    GridProd->validaCelula = [this](int linha, int coluna) { return coluna != 0 || GridProdValida(linha); };
    produtos->addWidget(GridProd, 1);
    g->addLayout(produtos, 1, 0, 1, m_desc.rotuloChaves.isEmpty() ? 2 : 1);

    if (!m_desc.rotuloChaves.isEmpty()) {
        auto *chaves = new QVBoxLayout;
        chaves->addWidget(new QLabel(m_desc.rotuloChaves, pg));
        ClkChaves = new QListWidget(pg);
        ClkChaves->setObjectName(m_desc.tipo == TipoGrafico::Turno ? QStringLiteral("ClkTurnos")
                                                                   : QStringLiteral("ClkVend"));
        chaves->addWidget(ClkChaves, 1);
        CkTodos = new QCheckBox(m_desc.todasChaves, pg);
        CkTodos->setObjectName(QStringLiteral("CkTodos"));
        chaves->addWidget(CkTodos);
        g->addLayout(chaves, 1, 1);
        // Nothing checked already means all; the box checks or clears the whole list.
        connect(CkTodos, &QCheckBox::toggled, this, [this](bool sim) {
            for (int i = 0; i < ClkChaves->count(); ++i)
                ClkChaves->item(i)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
        });
    }

    auto *opcoes = new QHBoxLayout;
    auto *grupoY = new QGroupBox(QStringLiteral("  Eixo Y:  "), pg);
    grupoY->setObjectName(m_desc.temEixoX ? QStringLiteral("RgTotalizaY") : QStringLiteral("RgTotaliza"));
    auto *vy = new QVBoxLayout(grupoY);
    RbQuantidade = new QRadioButton(m_desc.opcoesY.value(0), grupoY);
    RbVendas = new QRadioButton(m_desc.opcoesY.value(1), grupoY);
    RbQuantidade->setChecked(true);
    vy->addWidget(RbQuantidade);
    vy->addWidget(RbVendas);
    opcoes->addWidget(grupoY);
    if (m_desc.temEixoX) {
        auto *grupoX = new QGroupBox(QStringLiteral("  Eixo X:  "), pg);
        grupoX->setObjectName(QStringLiteral("RgTotalizaX"));
        auto *vx = new QVBoxLayout(grupoX);
        RbPorHorario = new QRadioButton(QStringLiteral("Totalizar por Horário"), grupoX);
        RbPorData = new QRadioButton(QStringLiteral("Totalizar por Data"), grupoX);
        RbPorHorario->setChecked(true);
        vx->addWidget(RbPorHorario);
        vx->addWidget(RbPorData);
        opcoes->addWidget(grupoX);
        // "por Data" leaves the interval as it is (it still applies); a result on show is drawn again.
        connect(RbPorData, &QRadioButton::toggled, this, [this](bool porData) {
            Intervalo->setEnabled(!porData && BtOk->isEnabled());
            if (!m_linhas.empty())
                PMontaGrafico();
        });
    }
    opcoes->addStretch(1);
    g->addLayout(opcoes, 2, 0, 1, 2);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    g->setRowStretch(1, 1);
    return pg;
}

QWidget *TFGraficoVendas::montaVisualizacao()
{
    auto *pg = new QWidget(Paginas);
    auto *v = new QVBoxLayout(pg);
    auto *chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    chart->legend()->setAlignment(m_desc.legendaEsquerda ? Qt::AlignLeft : Qt::AlignTop);
    Grafico = new QChartView(chart, pg);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    Grafico->setRenderHint(QPainter::Antialiasing);
    v->addWidget(Grafico, 1);
    // A child of the chart, so that printing and the bitmap carry the labels too.
    m_quadroRotulos = new QGraphicsRectItem(chart);
    m_quadroRotulos->setPen(Qt::NoPen);
    m_quadroRotulos->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    m_quadroRotulos->setZValue(100);
    connect(chart, &QChart::plotAreaChanged, this, &TFGraficoVendas::posicionaRotulos);

    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Nº Pontos"), pg));
    Pontos = new QSpinBox(pg);
    Pontos->setObjectName(QStringLiteral("Pontos"));
    Pontos->setRange(m_desc.pontosMinimo, 1000);
    Pontos->setValue(m_desc.pontosPorPagina);
    linha->addWidget(Pontos);
    linha->addSpacing(16);
    BtPagPri = botao(pg, linha, "BtPagPri", QStringLiteral("|<"));
    BtPagAnt = botao(pg, linha, "BtPagAnt", QStringLiteral("<"));
    Pagina = new QLabel(QStringLiteral("1"), pg);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setMinimumWidth(60);
    Pagina->setAlignment(Qt::AlignCenter);
    Pagina->setFrameShape(QFrame::StyledPanel);
    linha->addWidget(Pagina);
    BtPagPro = botao(pg, linha, "BtPagPro", QStringLiteral(">"));
    BtPagUlt = botao(pg, linha, "BtPagUlt", QStringLiteral(">|"));
    // Narrow, but never narrower than the style needs for their captions.
    for (QPushButton *b : {BtPagPri, BtPagAnt, BtPagPro, BtPagUlt})
        b->setMaximumWidth(std::max(44, b->minimumSizeHint().width()));
    BtPagPri->setToolTip(QStringLiteral("Primeira página"));
    BtPagAnt->setToolTip(QStringLiteral("Página anterior"));
    BtPagPro->setToolTip(QStringLiteral("Próxima página"));
    BtPagUlt->setToolTip(QStringLiteral("Última página"));
    linha->addStretch(1);
    BitBtn1 = botao(pg, linha, "BitBtn1", QStringLiteral("&Imprimir"));
    BitBtn2 = botao(pg, linha, "BitBtn2", QStringLiteral("Sal&var Imagem"));
    v->addLayout(linha);

    connect(BtPagPri, &QPushButton::clicked, this, [this] { mostraPagina(1); });
    connect(BtPagAnt, &QPushButton::clicked, this, [this] { mostraPagina(m_pagina - 1); });
    connect(BtPagPro, &QPushButton::clicked, this, [this] { mostraPagina(m_pagina + 1); });
    connect(BtPagUlt, &QPushButton::clicked, this, [this] { mostraPagina(totalPaginas()); });
    connect(Pontos, &QSpinBox::valueChanged, this, &TFGraficoVendas::PontosChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TFGraficoVendas::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFGraficoVendas::BitBtn2Click);
    return pg;
}

void TFGraficoVendas::carregaChaves()
{
    if (!ClkChaves || !m_cx.conectado())
        return;
    const bool turnos = m_desc.tipo == TipoGrafico::Turno;
    const db::Resultado r = m_cx.consultar(
        turnos ? QStringLiteral("SELECT CODTURNO AS CODIGO, DESCRICAO AS NOME FROM TURNOS ORDER BY CODTURNO")
               : QStringLiteral("SELECT CODVENDEDOR AS CODIGO, NOME FROM VENDEND ORDER BY CODVENDEDOR"));
    for (const db::Linha &l : r) {
        auto *item = new QListWidgetItem(
            l.texto(u"CODIGO") + QStringLiteral(" - ") + l.texto(u"NOME").trimmed(), ClkChaves);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TFGraficoVendas::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    if (m_iniciado)
        return;
    m_iniciado = true;
    BtNovoClick();
}

void TFGraficoVendas::aplicaNivel()
{
    shell::FNivelAcesso(this, m_nivel);
    if (m_nivel == QLatin1String("0"))
        for (QPushButton *b : {BtOk, BitBtn1, BitBtn2})
            b->setEnabled(false);
}

void TFGraficoVendas::habilitaFiltros(bool sim)
{
    for (QWidget *w :
         {static_cast<QWidget *>(GridProd), static_cast<QWidget *>(DataIni), static_cast<QWidget *>(DataFim),
          static_cast<QWidget *>(RbQuantidade), static_cast<QWidget *>(RbVendas)})
        w->setEnabled(sim);
    Intervalo->setEnabled(sim && !(RbPorData && RbPorData->isChecked()));
    if (ClkChaves) {
        ClkChaves->setEnabled(sim);
        CkTodos->setEnabled(sim);
    }
}

void TFGraficoVendas::BtNovoClick()
{
    habilitaFiltros(true);
    Intervalo->setText(QStringLiteral("00:30"));
    DataIni->clear();
    DataFim->clear();
    if (ClkChaves) {
        const QSignalBlocker bloqueio(CkTodos);
        CkTodos->setChecked(false);
        for (int i = 0; i < ClkChaves->count(); ++i)
            ClkChaves->item(i)->setCheckState(Qt::Unchecked);
    }
    GridProd->limpa();
    GridAux->setRowCount(0);
    m_linhas.clear();
    m_series.clear();
    limpaRotulos();
    Grafico->chart()->removeAllSeries();
    Paginas->setTabVisible(1, false);
    Paginas->setTabVisible(2, false);
    Paginas->setCurrentWidget(PgFiltros);
    BtOk->setEnabled(true);
    BtNovo->setEnabled(false);
    aplicaNivel();
    Intervalo->setFocus();
    Intervalo->setCursorPosition(0);
}

bool TFGraficoVendas::IntervaloExit2()
{
    const IntervaloConferido r = FConfereIntervalo(Intervalo->text(), m_desc.intervaloBranco);
    if (!Intervalo->isEnabled()) {
        // Disabled by "por Data": the interval still applies, a bad one as if left blank.
        const IntervaloConferido usado = r.aceita() ? r : FConfereIntervalo({}, m_desc.intervaloBranco);
        Intervalo->setText(usado.hora);
        m_intervalo = usado.segundos;
        return true;
    }
    Intervalo->setText(r.hora);
    if (!shell::mostraRecusa(this, r))
        return false;
    m_intervalo = r.segundos;
    return true;
}

bool TFGraficoVendas::DataIniExit2()
{
    if (DataIni->vazio()) {
        DataIni->defineValor(QDate(1950, 1, 1));
        return true;
    }
    return shell::FValidaData(DataIni, QStringLiteral("Data inicial "));
}

bool TFGraficoVendas::DataFimExit2()
{
    if (!DataIniExit2())
        return false;
    if (DataFim->vazio())
        DataFim->defineValor(QDate(2999, 12, 31));
    else if (!shell::FValidaData(DataFim, QStringLiteral("Data final ")))
        return false;
    if (DataIni->valor() > DataFim->valor()) {
        informa(QStringLiteral("A data final não pode ser menor que a inicial!"));
        DataFim->clear();
        Paginas->setCurrentWidget(PgFiltros);
        DataFim->setFocus();
        return false;
    }
    return true;
}

bool TFGraficoVendas::GridProdValida(int linha)
{
    QString codigo = GridProd->celula(linha, 0).trimmed();
    if (codigo.isEmpty()) {
        const std::optional<produtos::ProdutoPesquisado> escolhido = produtos::FPesquisaProduto(this, &m_cx);
        if (!escolhido) {
            // No product wanted: Enter goes on to the next filter.
            GridProd->limpaLinha(linha);
            if (ClkChaves)
                ClkChaves->setFocus();
            else
                RbQuantidade->setFocus();
            return false;
        }
        codigo = escolhido->codProd;
    }
    QStringList codigos;
    for (int i = 0; i < GridProd->rowCount(); ++i)
        codigos << (i == linha ? codigo : GridProd->celula(i, 0));
    const CombustivelDigitado r = FCombustivelDigitado(m_cx, codigo, codigos, linha);
    if (!shell::mostraRecusa(this, r)) {
        GridProd->limpaLinha(linha);
        GridProd->setCurrentCell(linha, 0);
        return false;
    }
    GridProd->defineCelula(linha, 0, r.codigo);
    GridProd->defineCelula(linha, 1, r.descricao);
    return true;
}

void TFGraficoVendas::BtOkClick()
{
    if (!BtOk->isEnabled() || !IntervaloExit2() || !DataFimExit2())
        return;
    FiltroGrafico f;
    f.codEmpresa = shell::globais().CodEmpresaAtual;
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    if (ClkChaves)
        for (int i = 0; i < ClkChaves->count(); ++i)
            if (ClkChaves->item(i)->checkState() == Qt::Checked)
                f.chaves << ClkChaves->item(i)->text().left(m_desc.tamanhoChave);
    for (int i = 0; i < GridProd->rowCount(); ++i)
        if (const QString c = GridProd->celula(i, 0).trimmed(); !c.isEmpty())
            f.produtos << c;
    const std::vector<ItemGrafico> itens = FItensGrafico(m_cx, m_desc.tipo, f);
    if (itens.empty()) {
        informa(QStringLiteral("Não há registros de movimentos!"));
        return;
    }
    m_linhas = FAgregaIntervalos(itens, m_intervalo);
    mostraResultado();
    PMontaGrafico();
    BtOk->setEnabled(false);
    BtNovo->setEnabled(true);
    habilitaFiltros(false);
    Paginas->setTabVisible(1, true);
    Paginas->setTabVisible(2, true);
    Paginas->setCurrentWidget(PgVisualizacao);
    BtNovo->setFocus();
}

void TFGraficoVendas::mostraResultado()
{
    GridAux->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaGrafico &l = m_linhas[std::size_t(i)];
        const QStringList celulas{l.chave,
                                  l.produto,
                                  l.data.toString(QStringLiteral("dd/MM/yyyy")),
                                  l.inicio,
                                  shell::formataMascara(QStringLiteral("0.000"), l.quantidade),
                                  QString::number(l.vendas),
                                  l.ultimaHora};
        for (int c = 0; c < celulas.size(); ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            if (c == 4 || c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridAux->setItem(i, c, item);
        }
    }
    if (!m_linhas.empty())
        GridAux->selectRow(0);
}

EixoXGrafico TFGraficoVendas::eixoX() const
{
    return RbPorData && RbPorData->isChecked() ? EixoXGrafico::Data : EixoXGrafico::Horario;
}

void TFGraficoVendas::PMontaGrafico()
{
    QChart *chart = Grafico->chart();
    limpaRotulos();
    chart->removeAllSeries();
    for (QAbstractAxis *eixo : chart->axes())
        chart->removeAxis(eixo);
    m_titulo = FTituloGrafico(DataIni->text(), DataFim->text());
    chart->setTitle(m_titulo);
    const bool porVendas = RbVendas->isChecked();
    const EixoXGrafico eixo = eixoX();
    m_series = FSeriesGrafico(m_linhas, m_desc.tipo, porVendas, eixo, DataFim->valor());

    QDate primeira, ultima;
    double maximo = 0;
    for (const SerieGrafico &s : m_series)
        for (const PontoGrafico &p : s.pontos) {
            maximo = std::max(maximo, p.y);
            if (!primeira.isValid() || p.x.date() < primeira)
                primeira = p.x.date();
            if (!ultima.isValid() || p.x.date() > ultima)
                ultima = p.x.date();
        }
    auto *eixoX = new QDateTimeAxis;
    eixoX->setTitleText(eixo == EixoXGrafico::Data ? QStringLiteral("Data") : QStringLiteral("Horário"));
    eixoX->setFormat(eixo == EixoXGrafico::Data ? QStringLiteral("dd/MM/yyyy")
                     : primeira == ultima       ? QStringLiteral("hh:mm")
                                                : QStringLiteral("dd/MM hh:mm"));
    // Dates in the labels need the labels upright to be read whole.
    if (m_desc.tipo == TipoGrafico::HorarioPico || eixo == EixoXGrafico::Data || primeira != ultima)
        eixoX->setLabelsAngle(-90);
    auto *eixoY = new QValueAxis;
    eixoY->setTitleText(porVendas ? QStringLiteral("Numero de Vendas") : QStringLiteral("Quantidade"));
    // The chart's Brazilian locale puts the separators in: "%.3f" reads as "#,##0.000".
    eixoY->setLabelFormat(porVendas ? QStringLiteral("%.0f") : QStringLiteral("%.3f"));
    if (porVendas) {
        // Whole steps, so that "#,##0.###" needs no decimals and no two ticks read alike.
        const qint64 topo = std::max<qint64>(1, qint64(std::ceil(maximo * 1.15)));
        qint64 passo = 1;
        for (qint64 base = 1; topo / passo > 8; base *= 10)
            for (qint64 m : {1, 2, 5})
                if (topo / passo > 8)
                    passo = base * m;
        const qint64 ate = (topo + passo - 1) / passo * passo;
        eixoY->setRange(0, double(ate));
        eixoY->setTickCount(int(ate / passo) + 1);
    } else {
        eixoY->setRange(0, maximo > 0 ? maximo * 1.15 : 1);
        eixoY->applyNiceNumbers();
    }
    chart->addAxis(eixoX, Qt::AlignBottom);
    chart->addAxis(eixoY, Qt::AlignLeft);
    for (const SerieGrafico &s : m_series) {
        auto *serie = new QLineSeries;
        serie->setName(s.titulo);
        for (const PontoGrafico &p : s.pontos)
            serie->append(double(p.x.toMSecsSinceEpoch()), p.y);
        serie->setPointsVisible(true);
        serie->setPointLabelsVisible(false); // the frame draws them, in the axis's mask
        chart->addSeries(serie);
        serie->attachAxis(eixoX);
        serie->attachAxis(eixoY);
    }
    montaRotulos();
    connect(eixoX, &QDateTimeAxis::rangeChanged, this, &TFGraficoVendas::posicionaRotulos);
    connect(eixoY, &QValueAxis::rangeChanged, this, &TFGraficoVendas::posicionaRotulos);
    mostraPagina(1);
}

void TFGraficoVendas::limpaRotulos()
{
    for (const RotuloPonto &r : m_rotulos)
        delete r.texto;
    m_rotulos.clear();
}

QString TFGraficoVendas::mascaraEixoY() const
{
    return RbVendas->isChecked() ? QStringLiteral("#,##0.###") : QStringLiteral("#,##0.000");
}

std::vector<TFGraficoVendas::RotuloPonto> TFGraficoVendas::rotulosPontos(RotuloPonto::Tipo tipo) const
{
    std::vector<RotuloPonto> r;
    std::copy_if(m_rotulos.begin(), m_rotulos.end(), std::back_inserter(r),
                 [tipo](const RotuloPonto &p) { return p.tipo == tipo; });
    return r;
}

void TFGraficoVendas::montaRotulos()
{
    const QList<QAbstractSeries *> desenhadas = Grafico->chart()->series();
    const QString mascara = mascaraEixoY();
    for (std::size_t s = 0; s < m_series.size() && s < std::size_t(desenhadas.size()); ++s) {
        auto *serie = static_cast<QLineSeries *>(desenhadas[qsizetype(s)]);
        for (const PontoGrafico &p : m_series[s].pontos) {
            auto *texto = new QGraphicsSimpleTextItem(shell::formataMascara(mascara, Decimal::doDouble(p.y)),
                                                      m_quadroRotulos);
            texto->setFont(serie->pointLabelsFont());
            texto->setBrush(serie->pointLabelsColor());
            m_rotulos.push_back(
                {texto, serie, QPointF(double(p.x.toMSecsSinceEpoch()), p.y), RotuloPonto::Valor});
        }
    }
    if (m_desc.tipo != TipoGrafico::HorarioPico || eixoX() != EixoXGrafico::Horario) {
        posicionaRotulos();
        return;
    }
    std::size_t linha = 0;
    for (std::size_t s = 0; s < m_series.size() && s < std::size_t(desenhadas.size()); ++s) {
        // The series' lines: the next run of one fuel, as the series were made.
        while (linha < m_linhas.size() && m_linhas[linha].produto.trimmed().isEmpty())
            ++linha;
        std::vector<std::pair<QDateTime, QString>> rotulos{
            {m_series[s].pontos.front().x, QStringLiteral("00:00")}};
        const QString produto = linha < m_linhas.size() ? m_linhas[linha].produto : QString();
        for (; linha < m_linhas.size() && m_linhas[linha].produto == produto; ++linha) {
            const LinhaGrafico &l = m_linhas[linha];
            rotulos.emplace_back(
                QDateTime(l.data, QTime::fromString(l.ultimaHora, QStringLiteral("hh:mm:ss"))),
                l.inicio.left(5));
        }
        // The points are in time order; so are the labels, the zero point first.
        std::stable_sort(rotulos.begin() + 1, rotulos.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        auto *serie = static_cast<QLineSeries *>(desenhadas[qsizetype(s)]);
        const std::vector<PontoGrafico> &pontos = m_series[s].pontos;
        for (std::size_t i = 0; i < pontos.size() && i < rotulos.size(); ++i) {
            auto *texto = new QGraphicsSimpleTextItem(rotulos[i].second, m_quadroRotulos);
            texto->setFont(serie->pointLabelsFont());
            texto->setBrush(serie->pointLabelsColor());
            m_rotulos.push_back({texto, serie, QPointF(double(pontos[i].x.toMSecsSinceEpoch()), pontos[i].y),
                                 RotuloPonto::Horario});
        }
    }
    posicionaRotulos();
}

void TFGraficoVendas::posicionaRotulos()
{
    QChart *chart = Grafico->chart();
    const QRectF area = chart->plotArea();
    m_quadroRotulos->setRect(area);
    // From the axes' ranges as they are now: the chart's own mapping catches up with a new page
    // only later, and printing or saving may come first.
    const auto hs = chart->axes(Qt::Horizontal), vs = chart->axes(Qt::Vertical);
    auto *eh = hs.isEmpty() ? nullptr : qobject_cast<QDateTimeAxis *>(hs.first());
    auto *ev = vs.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(vs.first());
    if (!eh || !ev)
        return;
    const double x0 = double(eh->min().toMSecsSinceEpoch()), x1 = double(eh->max().toMSecsSinceEpoch());
    const double y0 = ev->min(), y1 = ev->max();
    const bool comHorario = std::any_of(m_rotulos.begin(), m_rotulos.end(),
                                        [](const RotuloPonto &r) { return r.tipo == RotuloPonto::Horario; });
    for (const RotuloPonto &r : m_rotulos) {
        const QPointF ponto(
            x1 > x0 ? area.left() + (r.valor.x() - x0) / (x1 - x0) * area.width() : area.left(),
            y1 > y0 ? area.bottom() - (r.valor.y() - y0) / (y1 - y0) * area.height() : area.bottom());
        const QSizeF tam = r.texto->boundingRect().size();
        // A time goes under its point; at the foot of the plot there is no room, so it goes above and
        // the value above it.
        const bool noPe = ponto.y() + 4 + tam.height() > area.bottom();
        double topo = r.tipo == RotuloPonto::Horario ? (noPe ? ponto.y() - tam.height() - 2 : ponto.y() + 4)
                                                     : ponto.y() - tam.height() - 4;
        if (r.tipo == RotuloPonto::Valor && noPe && comHorario)
            topo -= tam.height() + 2;
        // Centred on the point, kept inside the plot so that the edge points read whole.
        const QPointF canto(std::clamp(ponto.x() - tam.width() / 2, area.left(),
                                       std::max(area.left(), area.right() - tam.width())),
                            std::max(area.top(), topo));
        r.texto->setPos(canto);
        // Points of other pages stay out of sight, as the series' own labels do.
        r.texto->setVisible(area.isValid() && ponto.x() >= area.left() - 0.5 &&
                            ponto.x() <= area.right() + 0.5);
    }
}

int TFGraficoVendas::totalPaginas() const
{
    return FTotalPaginasGrafico(m_series, Pontos->value());
}

void TFGraficoVendas::mostraPagina(int pagina)
{
    m_pagina = std::clamp(pagina, 1, totalPaginas());
    const PaginaGrafico p = FPaginaGrafico(m_series, Pontos->value(), m_pagina, m_desc.escalaUltimaPagina);
    const auto eixos = Grafico->chart()->axes(Qt::Horizontal);
    if (!eixos.isEmpty() && p.min.isValid()) {
        // Whole hours (days) with ticks at round steps, so that the labels read plainly.
        auto *eixo = static_cast<QDateTimeAxis *>(eixos.first());
        const bool porData = eixoX() == EixoXGrafico::Data;
        const qint64 unidade = porData ? 86400000 : 3600000;
        const QDateTime base(p.min.date(), QTime(0, 0));
        const qint64 de = base.msecsTo(p.min) / unidade;
        qint64 ate = (base.msecsTo(p.max) + unidade - 1) / unidade;
        ate = std::max(ate, de + 1);
        qint64 passo = 1;
        for (qint64 candidato : {1, 2, 3, 4, 6, 12, 24, 48, 96})
            if ((ate - de + candidato - 1) / candidato <= 12) {
                passo = candidato;
                break;
            }
        ate = de + (ate - de + passo - 1) / passo * passo;
        eixo->setRange(base.addMSecs(de * unidade), base.addMSecs(ate * unidade));
        eixo->setTickCount(int((ate - de) / passo) + 1);
    }
    Pagina->setText(QString::number(m_pagina));
    PControleGrafico();
}

void TFGraficoVendas::PControleGrafico()
{
    const int total = totalPaginas();
    for (QPushButton *b : {BtPagPri, BtPagAnt, BtPagPro, BtPagUlt})
        b->setEnabled(true);
    if (m_pagina <= 1) {
        BtPagPri->setEnabled(false);
        BtPagAnt->setEnabled(false);
    }
    if (m_pagina >= total) {
        BtPagPro->setEnabled(false);
        BtPagUlt->setEnabled(false);
    }
}

void TFGraficoVendas::PontosChange()
{
    mostraPagina(m_pagina);
}

void TFGraficoVendas::BitBtn1Click()
{
    if (m_linhas.empty() || m_nivel == QLatin1String("0"))
        return;
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = m_desc.nomeForm;
    tela->exec();
    const QString destino = impressao::estadoImpressao().OpcaoImpressao;
    if (destino == QLatin1String("C"))
        return;
    impressao::TPrintFast pf;
    pf.Preview = destino == QLatin1String("V");
    PPreparaImpressaoGrafico(pf, m_desc.tipo, m_titulo, shell::globais().NomeFilialAtual,
                             shell::globais().TituloSistema);
    // The set-up starts the job and sends the report's printer codes; starting it again would
    // truncate the port and lose them.
    if (!impressao::PConfiguraImpressora(pf, m_desc.nomeForm, m_cx, shell::sessaoAtual(),
                                         impressao::estadoImpressao())) {
        impressao::mostraAvisosImpressao(pf);
        return;
    }
    PEscreveResultadoGrafico(pf, m_desc.tipo, eixoX(), m_linhas);
    pf.PFinaliza();
    impressao::mostraAvisosImpressao(pf);

    // Then the chart on a printer page of its own, in landscape.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    if (pf.Preview) {
        QPrintPreviewDialog previa(&impressora, this);
        connect(&previa, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *p) { PImprimeGraficoEm(*p); });
        previa.exec();
        return;
    }
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() == QDialog::Accepted)
        PImprimeGraficoEm(impressora);
}

void TFGraficoVendas::PImprimeGraficoEm(QPrinter &impressora)
{
    impressora.setPageOrientation(QPageLayout::Landscape);
    QPainter pintor(&impressora);
    Grafico->render(&pintor, QRectF(pintor.viewport()), QRect(), Qt::KeepAspectRatio);
}

bool TFGraficoVendas::FSalvaBmp(const QString &arquivo)
{
    return Grafico->grab().save(arquivo, "BMP");
}

void TFGraficoVendas::BitBtn2Click()
{
    if (m_linhas.empty())
        return;
    QString arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar Gráfico"), QString(),
                                                   QStringLiteral("BitMap (*.bmp)"));
    if (arquivo.isEmpty())
        return;
    if (!arquivo.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".bmp");
    if (!FSalvaBmp(arquivo))
        avisa(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(" !"));
}

bool TFGraficoVendas::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == Intervalo) {
        if (IntervaloExit2())
            DataIni->setFocus();
        return true;
    }
    if (foco == DataIni) {
        if (DataIniExit2())
            DataFim->setFocus();
        return true;
    }
    if (foco == DataFim) {
        if (DataFimExit2())
            GridProd->setFocus();
        return true;
    }
    if (ClkChaves && foco == ClkChaves) {
        focusNextChild();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFGraficoVendas::FTeclaEsc(int &tecla)
{
    if (BtNovo->isEnabled()) {
        BtNovoClick();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

} // namespace posto
