#include "PesquisaParceiros.h"

#include "registers/Parceiros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/RespostaModal.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace cadastros {

namespace {

db::Conexao *conexaoPrincipal()
{
    if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
        return &m->dados().CnCorvane();
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- searches

TFPesquisaParceiro::TFPesquisaParceiro(TipoPesquisa tipo, const QString &titulo, QWidget *parent,
                                       db::Conexao *conexao)
    : QDialog(parent), m_tipo(tipo), m_conexao(conexao)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo);
    setModal(true);

    EPesquisa = new QLineEdit(this);
    EPesquisa->setObjectName(QStringLiteral("EPesquisa"));
    RBInicial = new QRadioButton(QStringLiteral("Inicial"), this);
    RBInicial->setObjectName(QStringLiteral("RBInicial"));
    RBInicial->setChecked(true);
    RBContido = new QRadioButton(QStringLiteral("Contido"), this);
    RBContido->setObjectName(QStringLiteral("RBContido"));
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(2);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Pesquisa"), this));
    topo->addWidget(EPesquisa, 1);
    topo->addWidget(RBInicial);
    topo->addWidget(RBContido);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(Grid, 1);
    resize(560, 360);

    m_espera.setSingleShot(true);
    m_espera.setInterval(EsperaMs);
    connect(&m_espera, &QTimer::timeout, this, [this] { PPesquisa(); });
    connect(EPesquisa, &QLineEdit::textChanged, this, [this] { m_espera.start(); });
    connect(RBContido, &QRadioButton::toggled, this, [this] { PPesquisa(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    // The next page once the end of the grid comes into view.
    connect(Grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
        if (valor >= Grid->verticalScrollBar()->maximum())
            PCarregaMais();
    });
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha == Grid->rowCount() - 1)
            PCarregaMais();
    });
    // Enter anywhere takes the row; the arrows move in the grid while the text is typed; Esc
    // leaves without a choice.
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->executa(Qt::Key_Return, [this] { escolhe(); });
    for (const int seta : {int(Qt::Key_Down), int(Qt::Key_Up)})
        teclado->executa(EPesquisa, seta, [this, seta] {
            if (Grid->rowCount() > 0)
                Grid->selectRow(std::clamp(Grid->currentRow() + (seta == Qt::Key_Down ? 1 : -1), 0,
                                           Grid->rowCount() - 1));
        });
    teclado->esc([this] {
        m_escolhido.reset();
        reject();
    });
    PPesquisa();
}

db::Conexao *TFPesquisaParceiro::conexao() const
{
    return m_conexao ? m_conexao : conexaoPrincipal();
}

void TFPesquisaParceiro::PPesquisa()
{
    m_espera.stop();
    m_itens.clear();
    m_pesquisa = shell::PesquisaPorNome();
    if (db::Conexao *c = conexao())
        m_pesquisa = TPesquisaParceiro(*c, m_tipo).abre(EPesquisa->text(), RBContido->isChecked());
    Grid->setRowCount(0);
    mostra(m_pesquisa.proximas(Pagina));
    if (!m_itens.empty())
        Grid->selectRow(0);
    Q_EMIT pesquisado();
}

bool TFPesquisaParceiro::PCarregaMais()
{
    if (m_espera.isActive() || m_pesquisa.terminou())
        return false;
    const auto itens = m_pesquisa.proximas(Pagina);
    mostra(itens);
    return !itens.empty();
}

void TFPesquisaParceiro::mostra(const std::vector<ItemPesquisa> &itens)
{
    const int inicio = Grid->rowCount();
    Grid->setRowCount(inicio + int(itens.size()));
    for (int i = 0; i < int(itens.size()); ++i) {
        Grid->setItem(inicio + i, 0, new QTableWidgetItem(itens[std::size_t(i)].codigo));
        Grid->setItem(inicio + i, 1, new QTableWidgetItem(itens[std::size_t(i)].nome));
        m_itens.push_back(itens[std::size_t(i)]);
    }
}

void TFPesquisaParceiro::escolhe()
{
    // Enter right after typing chooses among the rows of what was typed.
    if (m_espera.isActive())
        PPesquisa();
    const int linha = Grid->currentRow();
    if (linha < 0 || linha >= int(m_itens.size()))
        return;
    m_escolhido = m_itens[std::size_t(linha)];
    accept();
}

std::optional<ItemPesquisa> TFPesqCliente::FEscolhe(QWidget *parent, db::Conexao *conexao)
{
    return shell::respostaModal(new TFPesqCliente(parent, conexao),
                                [](const TFPesqCliente &d) { return d.escolhido(); });
}

std::optional<ItemPesquisa> TFPesqFornece::FEscolhe(QWidget *parent, db::Conexao *conexao)
{
    return shell::respostaModal(new TFPesqFornece(parent, conexao),
                                [](const TFPesqFornece &d) { return d.escolhido(); });
}

std::optional<QString> TFFiltraVendedor::FEscolheRota(QWidget *parent, db::Conexao *conexao)
{
    return shell::respostaModal(new TFFiltraVendedor(parent, conexao),
                                [](const TFFiltraVendedor &d) { return d.rota(); });
}

TFPesqCliente::TFPesqCliente(QWidget *parent, db::Conexao *conexao)
    : TFPesquisaParceiro(TipoPesquisa::Cliente, QStringLiteral("Pesquisa Cliente"), parent, conexao)
{
    setObjectName(QStringLiteral("FPesqCliente"));
}

TFPesqFornece::TFPesqFornece(QWidget *parent, db::Conexao *conexao)
    : TFPesquisaParceiro(TipoPesquisa::Fornecedor, QStringLiteral("Pesquisa de Fornecedores"), parent,
                         conexao)
{
    setObjectName(QStringLiteral("FPesqFornece"));
}

// ---------------------------------------------------------------- route filter

TFFiltraVendedor::TFFiltraVendedor(QWidget *parent, db::Conexao *conexao)
    : QDialog(parent), m_conexao(conexao ? conexao : conexaoPrincipal())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FFiltraVendedor"));
    setWindowTitle(QStringLiteral("Filtra vendedores"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    CodRota = new QLineEdit(this);
    CodRota->setObjectName(QStringLiteral("CodRota"));
    CodRota->setMaxLength(5);
    MostraRota = new QComboBox(this);
    MostraRota->setObjectName(QStringLiteral("MostraRota"));
    MostraRota->addItem(QString(), QString());
    if (m_conexao && shell::FExisteTabela(*m_conexao, QStringLiteral("ROTAS"))) {
        const auto r =
            m_conexao->consultar(QStringLiteral("SELECT CODROTA, NOMEROTA FROM ROTAS ORDER BY NOMEROTA"));
        for (int i = 0; i < r.quantidade(); ++i)
            MostraRota->addItem(r[i].texto(u"NOMEROTA").trimmed(), r[i].texto(u"CODROTA").trimmed());
    }
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setAutoDefault(false);

    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Rota"), this), 0, 0);
    g->addWidget(CodRota, 0, 1);
    g->addWidget(MostraRota, 0, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    g->addLayout(botoes, 1, 0, 1, 3);

    // The list and the code follow each other.
    connect(MostraRota, &QComboBox::activated, this,
            [this](int i) { CodRota->setText(MostraRota->itemData(i).toString()); });
    connect(CodRota, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int i = MostraRota->findData(t.trimmed());
        MostraRota->setCurrentIndex(i < 0 ? 0 : i);
    });
    connect(CodRota, &QLineEdit::returnPressed, this, [this] {
        if (FValidaRota())
            MostraRota->setFocus();
    });
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (!FValidaRota())
            return;
        m_rota = CodRota->text().trimmed();
        accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        m_rota.reset();
        reject();
    });
}

bool TFFiltraVendedor::FValidaRota()
{
    if (!CodRota->isEnabled())
        return true;
    QString codigo = CodRota->text();
    const QString erro = m_conexao ? cadastros::FValidaRota(*m_conexao, codigo) : QString();
    if (erro.isEmpty()) {
        CodRota->setText(codigo);
        return true;
    }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), erro);
    CodRota->clear();
    CodRota->setFocus();
    return false;
}

// ---------------------------------------------------------------- supplier frame

TFreFornecedor::TFreFornecedor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FreFornecedor"));
    edCodFornec = new QLineEdit(this);
    edCodFornec->setObjectName(QStringLiteral("edCodFornec"));
    edCodFornec->setMaxLength(6);
    edMostraFornec = new QLineEdit(this);
    edMostraFornec->setObjectName(QStringLiteral("edMostraFornec"));
    edMostraFornec->setReadOnly(true);
    edMostraFornec->setFocusPolicy(Qt::NoFocus);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Fornecedor"), this));
    l->addWidget(edCodFornec);
    l->addWidget(edMostraFornec, 1);
    connect(edCodFornec, &QLineEdit::textEdited, edMostraFornec, &QLineEdit::clear);
    connect(edCodFornec, &QLineEdit::editingFinished, this, [this] { edCodFornecExit(); });
}

void TFreFornecedor::PConfigura(db::Conexao *conexao, QPushButton *btOk, int *ultimaTecla)
{
    m_conexao = conexao;
    m_btOk = btOk;
    m_ultimaTecla = ultimaTecla;
}

bool TFreFornecedor::FValidaFornecedor()
{
    db::Conexao *c = m_conexao ? m_conexao : conexaoPrincipal();
    if (!c)
        return true;
    QString codigo = edCodFornec->text(), nome, mensagem;
    const bool ok = cadastros::FValidaFornecedor(*c, codigo, nome, mensagem);
    edCodFornec->setText(codigo);
    edMostraFornec->setText(nome);
    if (!ok) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), mensagem);
        edCodFornec->setFocus();
    }
    return ok;
}

void TFreFornecedor::edCodFornecExit()
{
    if (m_ultimaTecla && *m_ultimaTecla != 13)
        return;
    if (m_btOk && m_btOk->hasFocus())
        return;
    FValidaFornecedor();
}

} // namespace cadastros
