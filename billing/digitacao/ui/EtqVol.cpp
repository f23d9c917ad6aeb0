#include "billing/digitacao/ui/EtqVol.h"

#include "billing/digitacao/ui/DelegadosEntrada.h"
#include "printing/ui/RelatoriosTexto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace faturamento {

namespace {

enum Coluna
{
    ColMarca = 0,
    ColNumNf,
    ColSerie,
    ColEmissao,
    ColVolume,
    ColCliente
};

QDate dataDe(const QString &t)
{
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TFEtqVol::TFEtqVol(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_cx(conexao),
      m_sessao(std::move(sessao))
{
    setObjectName(QStringLiteral("FEtqVol"));
    setWindowTitle(kCaptionEtqVol);
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    Dataini = new shell::EditorData(this);
    Dataini->setObjectName(QStringLiteral("Dataini"));
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    CodClienteEtq = new QLineEdit(this);
    CodClienteEtq->setObjectName(QStringLiteral("CodClienteEtq"));
    CodClienteEtq->setMaxLength(8);
    CodClienteEtq->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    CodClienteEtq->setFixedWidth(80);
    MostraClienteEtq = new QLineEdit(this);
    MostraClienteEtq->setObjectName(QStringLiteral("MostraClienteEtq"));
    MostraClienteEtq->setReadOnly(true);
    MostraClienteEtq->setFocusPolicy(Qt::NoFocus);
    NumNf = new QLineEdit(this);
    NumNf->setObjectName(QStringLiteral("NumNf"));
    NumNf->setMaxLength(8);
    NumNf->setFixedWidth(80);
    auto *lbData = new QLabel(QStringLiteral("Data"), this);
    lbData->setBuddy(Dataini);
    g->addWidget(lbData, 0, 0);
    auto *datas = new QHBoxLayout;
    datas->addWidget(Dataini);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFim);
    datas->addStretch(1);
    g->addLayout(datas, 0, 1);
    auto *lbCliente = new QLabel(QStringLiteral("Cliente"), this);
    lbCliente->setBuddy(CodClienteEtq);
    g->addWidget(lbCliente, 1, 0);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(CodClienteEtq);
    cliente->addWidget(MostraClienteEtq, 1);
    g->addLayout(cliente, 1, 1);
    auto *lbNf = new QLabel(QStringLiteral("NF"), this);
    lbNf->setBuddy(NumNf);
    g->addWidget(lbNf, 2, 0);
    auto *nf = new QHBoxLayout;
    nf->addWidget(NumNf);
    ckEtiquetas = new QCheckBox(QStringLiteral("12 etiquetas por folha (89x23mm)"), this);
    ckEtiquetas->setObjectName(QStringLiteral("ckEtiquetas"));
    nf->addSpacing(16);
    nf->addWidget(ckEtiquetas);
    nf->addStretch(1);
    g->addLayout(nf, 2, 1);
    v->addLayout(g);

    GridNf = new QTableWidget(1, 6, this);
    GridNf->setObjectName(QStringLiteral("GridNf"));
    GridNf->setHorizontalHeaderLabels({QStringLiteral("Marcar"), QStringLiteral("Número NF"),
                                       QStringLiteral("Série"), QStringLiteral("Dt. Emissão"),
                                       QStringLiteral("Volume"), QString()});
    GridNf->setColumnHidden(ColCliente, true);
    GridNf->verticalHeader()->hide();
    GridNf->setSelectionMode(QAbstractItemView::SingleSelection);
    GridNf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNf->setColumnWidth(ColMarca, 60);
    GridNf->setColumnWidth(ColNumNf, 110);
    GridNf->setColumnWidth(ColSerie, 60);
    GridNf->setColumnWidth(ColEmissao, 110);
    GridNf->horizontalHeader()->setSectionResizeMode(ColVolume, QHeaderView::Stretch);
    GridNf->setItemDelegateForColumn(ColMarca, new DelegadoMarcaCentrada(GridNf));
    GridNf->installEventFilter(this);
    connect(GridNf, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { alternaMarca(linha); });
    v->addWidget(GridNf, 1);

    auto *b = new QHBoxLayout;
    auto botao = [this, b](const QString &legenda, const char *nome, const QString &dica) {
        auto *x = new QPushButton(legenda, this);
        x->setObjectName(QString::fromLatin1(nome));
        x->setToolTip(dica);
        x->setAutoDefault(false);
        b->addWidget(x);
        return x;
    };
    BtFiltrar = botao(QStringLiteral("&Buscar"), "BtFiltrar", QStringLiteral("Buscar"));
    BtEmiteEtq = botao(QStringLiteral("&Emitir Etq."), "BtEmiteEtq", QStringLiteral("Emite etiquetas"));
    BtMarcarEtq = botao(kLegendaMarcarTodos, "BtMarcarEtq", QStringLiteral("Marca todas as etiquetas"));
    BtLimparEtq = botao(QStringLiteral("&Limpar"), "BtLimparEtq", QStringLiteral("Limpar"));
    BtSairEtq = botao(QStringLiteral("&Sair"), "BtSairEtq", QStringLiteral("Sair"));
    v->addLayout(b);
    Status = new QLabel(QStringLiteral("Emissão de Etiquetas de Volume"), this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setFrameShape(QFrame::StyledPanel);
    v->addWidget(Status);
    connect(BtFiltrar, &QPushButton::clicked, this, &TFEtqVol::BtFiltrarClick);
    connect(BtEmiteEtq, &QPushButton::clicked, this, &TFEtqVol::BtEmiteEtqClick);
    connect(BtMarcarEtq, &QPushButton::clicked, this, &TFEtqVol::BtMarcarEtqClick);
    connect(BtLimparEtq, &QPushButton::clicked, this, &TFEtqVol::BtLimparEtqClick);
    connect(BtSairEtq, &QPushButton::clicked, this, &QDialog::reject);
    connect(CodClienteEtq, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            MostraClienteEtq->clear();
    });
    connect(NumNf, &QLineEdit::editingFinished, this, [this] {
        if (!NumNf->text().trimmed().isEmpty())
            NumNf->setText(NumNf->text().trimmed().rightJustified(8, u'0'));
    });

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->confere(Dataini, [this] { return DatainiExit2(); })
        .confere(DataFim, [this] { return DataFimExit2(); })
        .confere(CodClienteEtq, [this] { return CodClienteEtqExit2(); })
        .livre(GridNf)
        .esc([this] {
            // Esc clears a search first; on an empty window it closes.
            if (!m_etq.linhas.empty())
                BtLimparEtq->click();
            else
                reject();
        })
        .antesDosControles();
    // Wider than the old fixed 457x310, so that the grid's five columns show whole.
    resize(560, 380);
    BtLimparEtqClick();
}

bool TFEtqVol::mostra(const shell::Recusa &r)
{
    return shell::mostraRecusa(this, r);
}

bool TFEtqVol::DatainiExit2()
{
    const DataEtiqueta d =
        faturamento::DatainiExit2(Dataini->text(), DataFim->text(), QDate::currentDate(), m_sessao.AnoBase);
    if (!mostra(d.recusa))
        return false;
    Dataini->defineValor(dataDe(d.texto));
    return true;
}

bool TFEtqVol::DataFimExit2()
{
    const DataEtiqueta d =
        faturamento::DataFimExit2(Dataini->text(), DataFim->text(), QDate::currentDate(), m_sessao.AnoBase);
    if (!mostra(d.recusa))
        return false;
    DataFim->defineValor(dataDe(d.texto));
    return true;
}

bool TFEtqVol::CodClienteEtqExit2()
{
    if (CodClienteEtq->text().trimmed().isEmpty()) {
        const std::optional<shell::ItemPesquisa> e = cadastros::TFPesqCliente::FEscolhe(this, &m_cx);
        if (!e) {
            CodClienteEtq->setFocus();
            return false;
        }
        CodClienteEtq->setText(e->codigo);
    }
    const ClienteEtiqueta c = faturamento::CodClienteEtqExit2(m_cx, CodClienteEtq->text());
    if (c.recusa.recusada()) {
        CodClienteEtq->clear();
        mostra(c.recusa);
        return false;
    }
    CodClienteEtq->setText(c.codigo);
    MostraClienteEtq->setText(c.nome);
    NumNf->setFocus();
    return true;
}

void TFEtqVol::BtFiltrarClick()
{
    if (!DatainiExit2() || !DataFimExit2() || !CodClienteEtqExit2())
        return;
    if (!NumNf->text().trimmed().isEmpty())
        NumNf->setText(NumNf->text().trimmed().rightJustified(8, u'0'));
    if (!m_etq.FBusca(m_cx, m_sessao, Dataini->valor(), DataFim->valor(), CodClienteEtq->text(),
                      NumNf->text())) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgEtqSemNotas);
        mostraGrade();
        return;
    }
    BtMarcarEtq->setText(m_etq.legendaMarcar());
    mostraGrade();
    GridNf->setFocus();
    GridNf->setCurrentCell(0, ColMarca);
}

void TFEtqVol::mostraGrade()
{
    const int n = std::max<int>(1, int(m_etq.linhas.size()));
    const int atual = GridNf->currentRow();
    GridNf->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const NotaEtiqueta x = r < int(m_etq.linhas.size()) ? m_etq.linhas[std::size_t(r)] : NotaEtiqueta{};
        const QString textos[] = {x.marca, x.numNf, x.serie, x.emissao, x.volume, x.codCliente};
        for (int c = 0; c < 6; ++c) {
            auto *i = new QTableWidgetItem(textos[c]);
            if (c == ColMarca) {
                // The mark shows as the image, centred, not as its "*".
                i->setText(QString());
                i->setData(Qt::UserRole, x.marca);
            }
            if (c == ColVolume)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridNf->setItem(r, c, i);
        }
    }
    if (atual >= 0 && atual < n)
        GridNf->setCurrentCell(atual, GridNf->currentColumn());
}

void TFEtqVol::alternaMarca(int linha)
{
    if (m_etq.linhas.empty())
        return;
    m_etq.PAlternaMarca(linha);
    mostraGrade();
}

void TFEtqVol::BtMarcarEtqClick()
{
    m_etq.PMarcaTodos();
    BtMarcarEtq->setText(m_etq.legendaMarcar());
    mostraGrade();
}

void TFEtqVol::BtLimparEtqClick()
{
    Dataini->clear();
    DataFim->clear();
    CodClienteEtq->clear();
    MostraClienteEtq->clear();
    NumNf->clear();
    ckEtiquetas->setChecked(false);
    m_etq.PLimpa();
    BtMarcarEtq->setText(m_etq.legendaMarcar());
    GridNf->clearContents();
    mostraGrade();
    Dataini->setFocus();
}

void TFEtqVol::confirmaVolume()
{
    const int r = GridNf->currentRow();
    if (r < 0 || r >= int(m_etq.linhas.size()))
        return;
    QTableWidgetItem *i = GridNf->item(r, ColVolume);
    const shell::Recusa x = m_etq.FConfirmaVolume(r, i ? i->text() : QString());
    if (x.recusada()) {
        mostra(x);
        GridNf->setFocus();
        GridNf->setCurrentCell(r, ColVolume);
        return;
    }
    mostraGrade();
    if (r + 1 < GridNf->rowCount())
        GridNf->setCurrentCell(r + 1, ColMarca);
}

void TFEtqVol::BtEmiteEtqClick()
{
    if (const shell::Recusa r = m_etq.FConfereMarcadas(); r.recusada()) {
        mostra(r);
        GridNf->setFocus();
        return;
    }
    const std::vector<NotaEtiqueta> linhas = m_etq.linhas;
    const bool doze = ckEtiquetas->isChecked();
    const bool impresso = impressao::FExecutaRelatorioTexto(
        m_cx, kRelatorioEtqVol,
        [](impressao::TPrintFast &pf) {
            pf.PageHeader = false;
            pf.PageWidth = 77;
        },
        [&](impressao::TPrintFast &pf) { PEscreveEtiquetasVolume(pf, m_cx, m_sessao, linhas, doze); }, false);
    if (impresso)
        BtLimparEtqClick();
}

bool TFEtqVol::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GridNf && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int r = GridNf->currentRow(), c = GridNf->currentColumn();
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (c == ColVolume && r >= 0 && r < int(m_etq.linhas.size())) {
            QTableWidgetItem *i = GridNf->item(r, ColVolume);
            if (enter || k->key() == Qt::Key_Space) {
                confirmaVolume();
                return true;
            }
            // Digits and Backspace only, at most four digits.
            if (k->key() == Qt::Key_Backspace) {
                QString t = i->text();
                t.remove(u'.');
                i->setText(t.left(t.size() - 1));
                return true;
            }
            const QString s = k->text();
            if (s.size() == 1 && s.at(0).isDigit()) {
                QString t = i->text();
                t.remove(u'.');
                if (t.size() <= 3)
                    i->setText(t + s);
                return true;
            }
            if (!s.isEmpty() && s.at(0).isPrint())
                return true;
        } else if ((enter || k->key() == Qt::Key_Space) && r >= 0) {
            alternaMarca(r);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace faturamento
