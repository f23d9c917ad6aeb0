#include "stock/ui/InfSeriais.h"

#include "shell/nucleo/Globais.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"
#include "stock/ui/ReservaSeriais.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace estoque {

TFInfSeries::TFInfSeries(db::Conexao &conexao, const QString &codProd, const QString &descricao,
                         const Decimal &quantidade, const QString &codPedido, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_codPedido(codPedido),
      m_modelo(conexao, shell::sessaoAtual(), codProd, descricao, quantidade, codPedido)
{
    setObjectName(QStringLiteral("FInfSeries"));
    setWindowTitle(QStringLiteral("Controle de Série"));
    auto *v = new QVBoxLayout(this);
    auto *cab = new QGridLayout;
    CodProd = FCampoExibicao(this, 0, codProd.left(6));
    MostraProd = FCampoExibicao(this, 0, descricao.toUpper());
    Quantidade = FCampoExibicao(
        this, 0, shell::formataMascara(QStringLiteral("###,##0"), Decimal(m_modelo.quantidade())));
    cab->addWidget(new QLabel(QStringLiteral("Produto"), this), 0, 0);
    cab->addWidget(CodProd, 0, 1);
    cab->addWidget(MostraProd, 0, 2);
    cab->addWidget(new QLabel(QStringLiteral("Quantidade"), this), 1, 0);
    cab->addWidget(Quantidade, 1, 1);
    cab->setColumnStretch(2, 1);
    v->addLayout(cab);
    GridSeries = FGradeDialogo(this, {QStringLiteral("Séries")});
    GridSeries->setItemDelegate(new EditorCelula(GridSeries, 0));
    GridSeries->setMinimumSize(380, 240);
    v->addWidget(GridSeries, 1);
    v->addWidget(new QLabel(QStringLiteral("Para sair do Grid, pressione a tecla TAB"), this));
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    FAdicionaBotoes(b, {BtOk, BtCancelar});
    v->addLayout(b);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        const bool ok = m_modelo.confirma();
        mostra();
        if (ok)
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_modelo.defineReserva([this](int faltam) -> std::optional<QStringList> {
        TFReservaSeriais r(m_conexao, this);
        r.setWindowTitle(QStringLiteral("Seriais"));
        QStringList dados;
        if (!r.FReservaSeriais(dados, shell::globais().CodEmpresaAtual, QStringLiteral("51"), m_codPedido,
                               m_modelo.codProd(), faltam))
            return std::nullopt;
        return dados;
    });
    new TeclasGrade(GridSeries, [this](int k) { return tecla(k); });
    (new shell::TecladoDialogo(this))->antesDosControles();
}

void TFInfSeries::inicia(const TColSerial &series)
{
    m_modelo.inicia(series);
    mostra();
}

std::unique_ptr<TColSerial> TFInfSeries::FInformaSeries(const TColSerial &series)
{
    inicia(series);
    if (exec() != QDialog::Accepted)
        return nullptr;
    return m_modelo.resultado();
}

void TFInfSeries::mostra()
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
    const QStringList &l = m_modelo.linhas();
    GridSeries->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i)
        defineCelula(GridSeries, i, 0, l[i]);
    GridSeries->setCurrentCell(m_modelo.cursor(), 0);
}

bool TFInfSeries::tecla(int k)
{
    const int linha = GridSeries->currentRow();
    if (linha < 0)
        return false;
    for (int i = 0; i < GridSeries->rowCount(); ++i)
        m_modelo.defineTexto(i, textoCelula(GridSeries, i, 0));
    if (k == Qt::Key_Return) {
        m_modelo.enter(linha);
        mostra();
        GridSeries->setFocus();
        return true;
    }
    if (k == Qt::Key_Up || k == Qt::Key_Down) {
        if (m_modelo.podeSair(linha))
            return false;
        mostra();
        return true;
    }
    return false;
}

TFItensInfSeriais::TFItensInfSeriais(db::Conexao &conexao, TComponentesKit &componentes,
                                     const QString &codPedido, QWidget *parent)
    : QDialog(parent), m_modelo(conexao, componentes, codPedido)
{
    setObjectName(QStringLiteral("FItensInfSeriais"));
    setWindowTitle(QStringLiteral("Controle de Série"));
    auto *h = new QHBoxLayout;
    auto *itens = new QGroupBox(QStringLiteral(" Itens da importação com Controle de Série "), this);
    auto *vi = new QVBoxLayout(itens);
    GridComp = FGradeDialogo(
        itens, {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Quantidade")});
    GridComp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridComp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridComp->setSelectionMode(QAbstractItemView::SingleSelection);
    GridComp->setColumnWidth(0, 60);
    GridComp->setColumnWidth(1, 300);
    GridComp->setMinimumSize(470, 260);
    vi->addWidget(GridComp);
    auto *ns = new QGroupBox(QStringLiteral(" Números de Série"), this);
    auto *vs = new QVBoxLayout(ns);
    GridSeriais = FGradeDialogo(ns, {QStringLiteral("Seriais")});
    GridSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSeriais->setFocusPolicy(Qt::NoFocus);
    GridSeriais->setMinimumWidth(260);
    vs->addWidget(GridSeriais);
    h->addWidget(itens, 1);
    h->addWidget(ns);
    auto *v = new QVBoxLayout(this);
    v->addLayout(h, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtSeries = new QPushButton(QStringLiteral("Sé&ries"), this);
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    FAdicionaBotoes(b, {BtSeries, BtOk, BtCancelar});
    v->addLayout(b);

    const auto &lista = m_modelo.itens();
    GridComp->setRowCount(int(lista.size()));
    for (int i = 0; i < int(lista.size()); ++i) {
        defineCelula(GridComp, i, 0, lista[std::size_t(i)].codProd, false);
        defineCelula(GridComp, i, 1, lista[std::size_t(i)].descricao, false);
        const Decimal quantidade = lista[std::size_t(i)].quantidade.normalizado();
        auto *q = new QTableWidgetItem(quantidade.texto(quantidade.escala(), QLatin1Char(',')));
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridComp->setItem(i, 2, q);
    }
    if (!lista.empty())
        GridComp->setCurrentCell(0, 0);
    connect(GridComp, &QTableWidget::currentCellChanged, this, [this] { mostraSeriais(); });
    connect(GridComp, &QTableWidget::cellDoubleClicked, this, [this] { series(); });
    connect(BtSeries, &QPushButton::clicked, this, [this] { series(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    entradaSeries = [this, &conexao](const ModeloItensInfSeriais::Item &item) -> std::unique_ptr<TColSerial> {
        TFInfSeries d(conexao, item.codProd, item.descricao, item.quantidade, m_modelo.codPedido(), this);
        return d.FInformaSeries(TColSerial());
    };
    (new shell::TecladoDialogo(this))->antesDosControles().tecla(GridComp, Qt::Key_Return, [this] {
        series();
        return true;
    });
    mostraSeriais();
}

void TFItensInfSeriais::mostraSeriais()
{
    const int item = GridComp->currentRow();
    const QStringList s = item >= 0 ? m_modelo.seriais(item) : QStringList();
    GridSeriais->setRowCount(std::max(1, int(s.size())));
    GridSeriais->clearContents();
    for (int i = 0; i < s.size(); ++i)
        defineCelula(GridSeriais, i, 0, s[i], false);
}

void TFItensInfSeriais::series()
{
    const int item = GridComp->currentRow();
    if (item < 0 || !entradaSeries)
        return;
    m_modelo.anexa(item, entradaSeries(m_modelo.itens()[std::size_t(item)]));
    mostraSeriais();
}

void TFItensInfSeriais::ok()
{
    const ModeloItensInfSeriais::Conferencia c = m_modelo.confere();
    if (c.item < 0) {
        accept();
        return;
    }
    shell::mostraRecusa(this, c.recusa);
    GridComp->setCurrentCell(c.item, 0);
    mostraSeriais();
}

std::vector<std::unique_ptr<TColSerial>> TFItensInfSeriais::FInformaSeriais()
{
    return m_modelo.conclui(exec() == QDialog::Accepted);
}

} // namespace estoque
